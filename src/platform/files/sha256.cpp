/*
 * Hashes bytes through OpenSSL's EVP interface and spells the digest in hex, the high half of each
 * byte first, or gives an empty string when hashing fails.
 */
#include "platform/files/sha256.h"

#include <openssl/evp.h>

#include <array>

#include "platform/files/log.h"

namespace engine {
namespace {

// Fetched once: an implicit fetch on every digest costs more than hashing a save file.
const EVP_MD* Sha256() {
    // A failed fetch is kept too: md stays null and each later call of Sha256Hex takes its error
    // path.
    static EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return md;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    const EVP_MD* md = Sha256();
    if (md == nullptr || EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, md, nullptr) != 1) {
        Log::Error("SHA-256 is not available from the crypto library");
        return {};
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string hex(static_cast<std::size_t>(length) * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        hex[2 * i] = hexDigits[digest[i] >> 4];
        hex[2 * i + 1] = hexDigits[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace engine
