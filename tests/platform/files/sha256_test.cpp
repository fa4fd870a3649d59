/*
 * Compares Sha256Hex with fixed lowercase hex digests, one row per input.
 */
#include "platform/files/sha256.h"

#include <gtest/gtest.h>

TEST(Sha256Test, MatchesKnownDigests) {
    // The 56-byte row leaves no room for SHA-256 padding in its 64-byte block, so a second block
    // is hashed. The explicit length 3 keeps the zero byte in the string.
    const std::pair<std::string, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
        {"\xe0\xa4\x86\xe0\xa4\xb6\xe0\xa4\xbe", "7aec50e8577127dc0ab9b6c66ce5f1a4e2bb04b0ae239ddd33644fe6bd299f74"},
    };
    for (const auto& [bytes, digest] : cases) EXPECT_EQ(engine::Sha256Hex(bytes), digest) << bytes;
}
