// The files the game keeps in its data folder (the save and the stored preferences) are
// kept by one store: each case runs against both.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/files/json_file_store.h"
#include "platform/files/prefs.h"
#include "save_store_fixture.h"

using engine::FaultyFileOps;
using engine::Json;

namespace {

// Wraps one kept file in plain functions, so that a case can load, save and read back without
// knowing which of the two it has.
struct KeptFile {
    const char* name;
    std::function<void()> load;
    std::function<void()> save;
    bool loadCreatesIt;  // a first load writes the file at once
    std::function<int()> readBack;  // what the case texts below set
};

// The order matters: the save comes first and the preferences second, and Case::texts further down
// is indexed the same way.
const KeptFile kKeptFiles[] = {
    {"SavedGame.json", [] { NVO_SaveLoad::LoadProgress(); }, [] { NVO_SaveLoad::SaveProgress(); }, true,
     [] { return SaveData::Instance().Levels; }},
    {"prefs.json",
     [] {
         // The read after Reload makes sure the file has been taken by the time load returns;
         // which key it asks for does not matter.
         engine::PlayerPrefs::Reload();
         engine::PlayerPrefs::GetInt("any");
     },
     [] { engine::PlayerPrefs::SetInt("IsFirstTime", 1); }, false, [] { return engine::PlayerPrefs::GetInt("Levels"); }},
};

// The outer object counts as a level too, so Nested(64) is 65 levels deep, the first depth that is
// refused.
std::string Nested(int levels) {
    return "{\"Coins\": " + std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']') +
           ", \"Levels\": 0}";
}

}  // namespace

class KeptFileTest : public SaveStoreTest {
protected:
    // The observer set by a case refers to that case's local list, so it must be cleared before
    // another case writes a file. Preferences are held in memory between cases and are dropped
    // here as well.
    void TearDown() override {
        engine::PlayerPrefs::Reload();
        engine::SetAfterDurableWrite(nullptr);
        SaveStoreTest::TearDown();
    }

    // SetUp runs once per case, but the cases loop over several files and texts, so each round
    // starts over here. Emptying the folder also removes earlier copies, which is why every round
    // can expect ".broken-1". The log is cleared last, so that WarnedOf sees only what the round
    // itself caused.
    void Fresh() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        NVO_SaveLoad::ResetFilePath();
        engine::PlayerPrefs::Reload();
        SaveData::Instance().ResetToCreationValues();
        engine::Log::Clear();
    }

    bool WarnedOf(const std::string& fragment) const {
        for (const auto& w : Warnings())
            if (w.text.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(KeptFileTest, FileThatCannotBeTakenIsKeptAsideWithoutHangingOrCrashing) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    // Opening a FIFO for reading can block until a writer appears, and /dev/zero never ends, so a
    // loader that simply read the path would hang on either. The very deep text is there for a
    // parser that recurses once per level and would run out of stack.
    const Case cases[] = {
        {"nested 200000 levels deep", [](const auto& p) { WriteBytes(p, Nested(200000)); }, "nested more than 64 levels deep"},
        {"nested 65 levels deep", [](const auto& p) { WriteBytes(p, Nested(64)); }, "nested more than 64 levels deep"},
        {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
        {"a link to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, "is not a regular file"},
        {"larger than 16 MB",
         [](const auto& p) {
             // Growing a tiny file gives 16777217 bytes, one over the limit, without building that
             // text in memory.
             WriteBytes(p, "{}");
             std::filesystem::resize_file(p, (std::uintmax_t{16} << 20) + 1);
         },
         "is larger than 16 MB"},
    };
    for (const KeptFile& file : kKeptFiles) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file.name) + ", " + c.name);
            Fresh();
            const std::filesystem::path path = folder / file.name;
            c.make(path);

            file.load();

            EXPECT_TRUE(WarnedOf(c.reason));
            EXPECT_TRUE(WarnedOf("kept it as " + path.string() + ".broken-1"));
            // symlink_status looks at the entry itself, so a link that was moved aside counts as
            // the link and not as its target.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path.string() + ".broken-1")));
            file.save();
            // The path must be free for an ordinary file again once the bad entry has been moved
            // away.
            EXPECT_TRUE(Json::parse(ReadBytes(path)).is_object());
        }
    }
}

TEST_F(KeptFileTest, NestingTheGameWritesStillLoads) {
    Fresh();
    // The deepest value here sits three levels down, far below the limit of 64.
    WriteBytes(SavePath(), "{\"Coins\": 5, \"Players\": [{\"playerName\": \"A\"}], \"casualElements\": {\"BGLocked\": [false]}}");
    NVO_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 5);
    EXPECT_EQ(SaveData::Instance().Locks("casualElements").List("BGLocked"), LockList{false});
    EXPECT_TRUE(Warnings().empty());
}

// One bad value does not cost the rest of the file: Levels is still read as 3. The copy keeps the
// original bytes, because the next save writes the record without the value that was skipped.
TEST_F(KeptFileTest, ValueNotTakenKeepsACopyOfTheFileBeforeTheNextSave) {
    struct Case {
        const char* name;
        std::string texts[2];  // for the save, for the stored preferences
        std::string warning;   // with <file> for the file's path
    };
    const Case cases[] = {
        {"a value of the wrong type",
         {"{\"Coins\": true, \"Levels\": 3}", "{\"IsFirstTime\": \"yes\", \"Levels\": 3}"},
         "<file> held 1 value that could not be taken (see above); kept a copy of it as <file>.broken-1 before any save replaces it"},
        {"a key given twice",
         {"{\"Levels\": 5, \"Levels\": 3}", "{\"Levels\": 5, \"Levels\": 3}"},
         "Key \"Levels\" is given twice in one object in <file>; the last value is taken"},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < std::size(kKeptFiles); ++i) {
            SCOPED_TRACE(std::string(kKeptFiles[i].name) + ", " + c.name);
            Fresh();
            const std::string path = (folder / kKeptFiles[i].name).string();
            WriteBytes(path, c.texts[i]);

            kKeptFiles[i].load();

            std::string warning = c.warning;
            for (std::size_t at; (at = warning.find("<file>")) != std::string::npos;) warning.replace(at, 6, path);
            EXPECT_TRUE(WarnedOf(warning));
            EXPECT_EQ(kKeptFiles[i].readBack(), 3);
            kKeptFiles[i].save();
            // The copy must equal the text as it was given, while the comparison after it shows
            // that the save did replace the file itself.
            EXPECT_EQ(ReadBytes(path + ".broken-1"), c.texts[i]);
            EXPECT_NE(ReadBytes(path), c.texts[i]);
        }
    }
}

TEST_F(KeptFileTest, NoSaveReplacesASkippingFileUntilItsCopyIsKept) {
    for (const KeptFile& file : kKeptFiles) {
        SCOPED_TRACE(file.name);
        Fresh();
        const std::filesystem::path path = folder / file.name;
        // One text serves both files: a list is the wrong type for Coins in the save and for
        // IsFirstTime in the preferences.
        const std::string text = "{\"Coins\": [1], \"IsFirstTime\": [1]}";
        WriteBytes(path, text);
        {
            // Every write fails: neither the copy nor a save can be made.
            FaultyFileOps faulty(3, FaultyFileOps::Mode::FromThenOn, ENOSPC);
            // The faulty operations are in force only inside this block; the save after it works
            // on the real ones again.
            engine::FileOps::Scoped installed(faulty);
            file.load();
            file.save();
        }
        EXPECT_TRUE(WarnedOf("and no copy of it could be kept"));
        EXPECT_EQ(ReadBytes(path), text);
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".broken-1"));

        // The store still owes the copy from the failed attempt, so this save has to make it
        // before it replaces the file.
        file.save();
        EXPECT_EQ(ReadBytes(path.string() + ".broken-1"), text);
        EXPECT_NE(ReadBytes(path), text);
    }
}

TEST_F(KeptFileTest, TempFilesOfCutShortWritesAreRemovedAtTheLoad) {
    for (const KeptFile& file : kKeptFiles) {
        SCOPED_TRACE(file.name);
        Fresh();
        const std::string path = (folder / file.name).string();
        // These two stand for a cut-short write of the file and one of its kept copy; both names
        // end in ".tmp-" and six characters.
        for (const std::string leftover : {".tmp-a1B2c3", ".broken-1.tmp-Zz9xY8"}) WriteBytes(path + leftover, "cut");
        // None of these may be removed: a finished copy, a name whose ending is too short for a
        // temp file, and a temp file belonging to another file.
        const std::set<std::string> others = {std::string(file.name) + ".broken-2", std::string(file.name) + ".tmp-x",
                                              std::string("other.json.tmp-a1B2c3")};
        for (const auto& name : others) WriteBytes(folder / name, "keep");

        file.load();

        std::set<std::string> expected = others;
        if (file.loadCreatesIt) expected.insert(file.name);
        EXPECT_EQ(FolderEntries(), expected);
    }
}

TEST_F(KeptFileTest, EveryDurableChangeIsReportedToTheObserver) {
    std::vector<std::string> written;
    engine::SetAfterDurableWrite([&](const std::string& path) { written.push_back(path); });
    for (const KeptFile& file : kKeptFiles) {
        SCOPED_TRACE(file.name);
        Fresh();
        written.clear();
        const std::string path = (folder / file.name).string();
        WriteBytes(path, "not json");
        file.load();
        file.save();
        // At least two, not exactly two, since a load may also write the file at once. The copy
        // has to be reported first and the file itself last.
        ASSERT_GE(written.size(), 2u);
        EXPECT_EQ(written.front(), path + ".broken-1");
        EXPECT_EQ(written.back(), path);
    }
}
