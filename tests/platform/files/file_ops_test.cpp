/*
 * Checks that file writes either replace a file whole or leave the old one alone, and that
 * failures are reported with their error code and reason. Each test works in its own temporary
 * folder, which TearDown removes. FaultyFileOps stands in for the real operations and makes a
 * chosen step fail, which plays through a full disk or a broken device. The results are read back
 * with the standard library rather than through FileOps, so an installed fault cannot disturb the
 * checks.
 */
#include "platform/files/file_ops.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>

#include "support/engine_fixture.h"

using engine::FaultyFileOps;
using engine::FileOps;

class FileOpsTest : public ::testing::Test {
protected:
    void SetUp() override { folder = testsupport::MakeTempFolder("dressup-fileops"); }
    void TearDown() override {
        // Goes back to the default operations, so nothing installed by a test reaches the next
        // one.
        FileOps::Install(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    // A file that cannot be opened reads as an empty string, so a lost file shows up as a mismatch
    // in the tests that expect text.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Lists the whole folder, which is how the tests notice a temporary file left behind.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
        return names;
    }

    std::filesystem::path folder;
};

TEST_F(FileOpsTest, DurableWriteCreatesThenReplacesTheWholeFile) {
    const std::string path = PathOf("f.json");
    // The length is given because a plain literal would stop at the zero byte: 5 + 1 + 6 = 12.
    // This text is also longer than the next one, so leftovers of it would show after the second
    // write.
    ASSERT_TRUE(engine::WriteFileDurably(path, std::string("first\0longer", 12)));
    ASSERT_TRUE(engine::WriteFileDurably(path, "second"));
    EXPECT_EQ(Read(path), "second");
    EXPECT_EQ(Entries(), std::set<std::string>{"f.json"});
}

TEST_F(FileOpsTest, FailureBeforeTheRenameLeavesTheOldFileAndNoTempFile) {
    const std::string path = PathOf("f.json");
    ASSERT_TRUE(engine::WriteFileDurably(path, "old"));
    const int renameStep = 5;  // create, write, flush, close, rename
    for (int k = 1; k <= renameStep; ++k) {
        // Makes the k-th operation fail and lets later ones through, so the clean-up after the
        // failure can still remove the temporary file.
        FaultyFileOps faulty(k, FaultyFileOps::Mode::Once, ENOSPC);
        FileOps::Scoped installed(faulty);
        const engine::FileResult result = engine::WriteFileDurably(path, "new text that is longer");
        EXPECT_FALSE(result) << k;
        EXPECT_EQ(result.code, ENOSPC) << k;
        EXPECT_NE(result.reason.find("No space left on device"), std::string::npos) << result.reason;
        EXPECT_EQ(Read(path), "old") << k;
        EXPECT_EQ(Entries(), std::set<std::string>{"f.json"}) << k;
    }
}

TEST_F(FileOpsTest, LastingFailureSaysWhenTheTempFileStays) {
    const std::string path = PathOf("f.json");
    ASSERT_TRUE(engine::WriteFileDurably(path, "old"));
    // From the second operation on, nothing succeeds: the file is created, the write fails, and so
    // does removing it. The reason must name both, since a temporary file stays in the folder.
    FaultyFileOps faulty(2, FaultyFileOps::Mode::FromThenOn, EIO);
    FileOps::Scoped installed(faulty);
    const engine::FileResult result = engine::WriteFileDurably(path, "new");
    EXPECT_NE(result.reason.find("cannot write"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("cannot remove"), std::string::npos) << result.reason;
    EXPECT_EQ(Read(path), "old");
}

TEST_F(FileOpsTest, RenameAsideNeverReplacesAFile) {
    std::ofstream(PathOf("a")) << "a";
    std::ofstream(PathOf("b")) << "b";
    FileOps& ops = FileOps::Current();
    EXPECT_EQ(ops.RenameAside(PathOf("a"), PathOf("b")).code, EEXIST);
    EXPECT_EQ(Read(PathOf("a")), "a");
    EXPECT_EQ(Read(PathOf("b")), "b");
    EXPECT_TRUE(ops.RenameAside(PathOf("a"), PathOf("c")));
    EXPECT_EQ(Entries(), (std::set<std::string>{"b", "c"}));
    // "a" was moved to "c" just above, so now the source is missing.
    EXPECT_EQ(ops.RenameAside(PathOf("a"), PathOf("d")).code, ENOENT);
}

TEST_F(FileOpsTest, ExistsTellsAMissingFileFromAnUnknownAnswer) {
    std::ofstream(PathOf("file")) << "x";
    FileOps& ops = FileOps::Current();
    // "file/below" goes through a regular file as if it were a folder. The system reports that
    // with another error than a plain missing name, but the answer is still a clear no.
    const std::pair<std::string, bool> cases[] = {{"file", true}, {"missing", false}, {"file/below", false}};
    for (const auto& [name, expected] : cases) {
        // Starts as the wrong answer, so an Exists that succeeds without setting it fails the
        // test.
        bool exists = !expected;
        EXPECT_TRUE(ops.Exists(PathOf(name), exists)) << name;
        EXPECT_EQ(exists, expected) << name;
    }
    FaultyFileOps faulty(1, FaultyFileOps::Mode::Once, EIO);
    bool exists = false;
    // An I/O error says nothing about whether the file is there, so it comes back as a failure and
    // not as "missing".
    EXPECT_EQ(faulty.Exists(PathOf("file"), exists).code, EIO);
}

TEST_F(FileOpsTest, ReadAllReadsEveryByteOrFails) {
    // Long enough to show up a read that stops after one small block, and made of zero bytes to
    // catch text handling that ends at the first one.
    const std::string bytes(200000, '\0');
    ASSERT_TRUE(engine::WriteFileDurably(PathOf("big"), bytes));
    std::string read;
    EXPECT_TRUE(FileOps::Current().ReadAll(PathOf("big"), read));
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(FileOps::Current().ReadAll(PathOf("missing"), read).code, ENOENT);
}

TEST_F(FileOpsTest, NewFileIsWrittenDurablyButNeverReplacesOne) {
    const std::string path = PathOf("kept");
    ASSERT_TRUE(engine::WriteNewFileDurably(path, "first"));
    EXPECT_EQ(engine::WriteNewFileDurably(path, "second").code, EEXIST);
    EXPECT_EQ(Read(path), "first");
    // The refused second write must leave no temporary file either.
    EXPECT_EQ(Entries(), std::set<std::string>{"kept"});
}
// A folder the game makes is the player's alone whatever the umask, the folders above it too.
TEST_F(FileOpsTest, FoldersAreMadeForThePlayerAloneWhateverTheUmask) {
    namespace fs = std::filesystem;
    // With a mask of 0 the system takes no permission bits away, so the folders end up private
    // only if MakeFolder asks for that itself. The old mask is put back before the first
    // assertion, which could leave the test early.
    const mode_t umask = ::umask(0);
    const engine::FileResult made = engine::MakeFolder(PathOf("Pictures/inner"));
    ::umask(umask);
    ASSERT_TRUE(made) << made.reason;
    for (const char* name : {"Pictures", "Pictures/inner"})
        EXPECT_EQ(fs::status(PathOf(name)).permissions(), fs::perms::owner_all) << name;
}

// A link to nowhere in a folder's place is named for what it is, not as a file that exists.
TEST_F(FileOpsTest, ALinkToNowhereInAFoldersPlaceIsNamedAsALink) {
    // The target is never created. A check that follows the link finds nothing, while making the
    // folder fails because the name is taken, so the plain error would mislead the player.
    std::filesystem::create_symlink(PathOf("gone"), PathOf("data"));
    const engine::FileResult made = engine::MakeFolder(PathOf("data"));
    EXPECT_FALSE(made);
    EXPECT_EQ(made.reason, "cannot create the folder " + PathOf("data") + ": it is a link to " + PathOf("gone") +
                               ", which is not a folder that exists");
}

