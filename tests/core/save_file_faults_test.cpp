// What the store does when the file system or the save file lets it down: nothing is lost,
// a warning says why, and play goes on.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "core/screen_notice.h"
#include "platform/engine/engine.h"
#include "save_store_fixture.h"

using engine::FaultyFileOps;
using engine::Json;
using engine::LogLevel;

namespace {

// How many file operations one save makes, counted by a fault that never comes.
int OperationsOfOneSave() {
    // Operations are numbered from 1, so a fault set for 0 lets every one through while they are
    // counted.
    FaultyFileOps counter(0, FaultyFileOps::Mode::Once, EIO);
    engine::FileOps::Scoped installed(counter);
    NVO_SaveLoad::SaveProgress();
    return counter.calls();
}

bool AnyWarningContains(const std::vector<engine::LogEntry>& warnings, const std::string& fragment) {
    for (const auto& w : warnings)
        if (w.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(SaveStoreTest, SaveIntoAFolderThatCannotHoldFilesWarnsAndPlayGoesOn) {
    const std::filesystem::path notAFolder = folder / "plain-file";
    // A plain file stands where the data folder should be, so no save can be created below it.
    WriteBytes(notAFolder, "x");
    engine::Application::SetPersistentDataPath(notAFolder.string());
    NVO_SaveLoad::ResetFilePath();
    SaveData::Instance().Coins = 300;

    NVO_SaveLoad::LoadProgress();
    NVO_SaveLoad::SaveProgress();

    EXPECT_TRUE(AnyWarningContains(Warnings(), "Progress not saved to " + (notAFolder / "SavedGame.json").string()));
    // The file in the way is neither removed nor replaced by a folder, and the 300 coins stay in
    // memory.
    EXPECT_EQ(ReadBytes(notAFolder), "x");
    EXPECT_EQ(SaveData::Instance().Coins, 300);
}

TEST_F(SaveStoreTest, FaultAtAnyStepOfASaveKeepsAWholeFileAndTheNextSaveSucceeds) {
    // The old save has 100 coins and the faulted one tries to write 200, so the number in the file
    // tells which of the two is there.
    SaveData::Instance().Coins = 100;
    NVO_SaveLoad::SaveProgress();
    const std::string oldText = ReadBytes(SavePath());
    // Counted with a save already in place, as it is in the loop, so that k reaches each step of
    // the same kind of save.
    const int steps = OperationsOfOneSave();
    // With a count of 0 the loop below would not run and the test would pass without checking
    // anything.
    ASSERT_GE(steps, 6);

    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("fault at operation " + std::to_string(k));
        // The second save of the round before left 200 coins in the file, so the old bytes are put
        // back first.
        WriteBytes(SavePath(), oldText);
        engine::Log::Clear();
        SaveData::Instance().Coins = 200;
        FaultyFileOps faulty(k, FaultyFileOps::Mode::Once, ENOSPC);
        engine::FileOps::Scoped installed(faulty);

        NVO_SaveLoad::SaveProgress();
        const std::string afterFault = ReadBytes(SavePath());
        // Only a failed flush of the folder comes after the rename, with the new file whole.
        if (k < steps) {
            EXPECT_EQ(afterFault, oldText);
        }
        // With 6 steps, for example, faults at 1 to 5 leave the old 100 coins, and a fault at 6
        // leaves the new 200.
        EXPECT_EQ(Json::parse(afterFault)["Coins"], k < steps ? 100 : 200);
        ASSERT_EQ(Warnings().size(), 1u);
        EXPECT_NE(Warnings()[0].text.find("No space left on device"), std::string::npos) << Warnings()[0].text;
        // Whichever step failed, no half-written file may be left beside the save.
        EXPECT_EQ(FolderEntries(), std::set<std::string>{"SavedGame.json"});

        // The fault comes only once, so this save succeeds although the faulty operations are
        // still installed, and it adds no second warning.
        NVO_SaveLoad::SaveProgress();
        EXPECT_EQ(Json::parse(ReadBytes(SavePath()))["Coins"], 200);
        EXPECT_EQ(Warnings().size(), 1u);
        SaveData::Instance().Coins = 100;
    }
}

TEST_F(SaveStoreTest, LastingFailureKeepsTheOldFileThroughEverySave) {
    NVO_SaveLoad::SaveProgress();
    const std::string oldText = ReadBytes(SavePath());
    // From operation 1 on everything fails, so none of the three saves gets anywhere and each one
    // leaves its own warning.
    FaultyFileOps faulty(1, FaultyFileOps::Mode::FromThenOn, EACCES);
    {
        engine::FileOps::Scoped installed(faulty);
        for (int coins : {1, 2, 3}) {
            SaveData::Instance().Coins = coins;
            NVO_SaveLoad::SaveProgress();
        }
    }
    EXPECT_EQ(ReadBytes(SavePath()), oldText);
    EXPECT_EQ(Warnings().size(), 3u);
    // The record in memory was not held back by the failures: the first save that works writes the
    // last value set, 3.
    NVO_SaveLoad::SaveProgress();
    EXPECT_EQ(Json::parse(ReadBytes(SavePath()))["Coins"], 3);
}

TEST_F(SaveStoreTest, BrokenFileIsKeptAsideAndPlayGoesOnFromMemory) {
    const std::string golden = Golden();
    // Some of these are not JSON at all, others are sound JSON whose outermost value is not an
    // object, such as [1, 2]. The binary text is given its length of 3, because a string built
    // from the bare literal would end at the leading zero byte and be the empty case again.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", golden.substr(0, golden.size() / 2)},
        {"not JSON", "Coins = 5"},
        {"a list", "[1, 2]"},
        {"a string", "\"SavedGame\""},
        {"a number no double holds", "{\"Coins\": 1e999}"},
        {"bytes that are not UTF-8", "{\"ProfileName\": \"\xff\xfe\"}"},
        {"binary", std::string("\0\x01\x02", 3)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Log::Clear();
        SaveData::Instance().ResetToCreationValues();
        // 777 is neither the 2000 of a new record nor a number in any of the files, so it shows
        // that the load left the record alone.
        SaveData::Instance().Coins = 777;
        WriteBytes(SavePath(), content);

        NVO_SaveLoad::LoadProgress();

        EXPECT_EQ(ReadBytes(SavePath() + ".broken-1"), content);
        ASSERT_EQ(Warnings().size(), 1u);
        EXPECT_NE(Warnings()[0].text.find("kept it as " + SavePath() + ".broken-1"), std::string::npos);
        // Once the broken file is out of the way, the load goes on as for a new game and writes
        // the record in memory as the save.
        EXPECT_TRUE(Logged(LogLevel::Info, "New Game Creation Successful --> " + SavePath()));
        EXPECT_EQ(SaveData::Instance().Coins, 777);
        EXPECT_EQ(Json::parse(ReadBytes(SavePath()))["Coins"], 777);
    }
}

TEST_F(SaveStoreTest, FileKeptAsideNeverReplacesAnEarlierOne) {
    // The first name is already taken, so the next free number has to be used. A plain rename onto
    // it would destroy the earlier file.
    WriteBytes(SavePath() + ".broken-1", "first");
    WriteBytes(SavePath(), "second");
    NVO_SaveLoad::LoadProgress();
    EXPECT_EQ(ReadBytes(SavePath() + ".broken-1"), "first");
    EXPECT_EQ(ReadBytes(SavePath() + ".broken-2"), "second");
}

TEST_F(SaveStoreTest, FolderInPlaceOfTheSaveFileIsMovedAsideWhole) {
    std::filesystem::create_directories(SavePath());
    WriteBytes(std::filesystem::path(SavePath()) / "inside", "kept");
    NVO_SaveLoad::LoadProgress();
    // The folder is moved with what is in it, which frees the name for a new save with the 2000
    // coins of a new record.
    EXPECT_EQ(ReadBytes(std::filesystem::path(SavePath() + ".broken-1") / "inside"), "kept");
    EXPECT_EQ(Json::parse(ReadBytes(SavePath()))["Coins"], 2000);
}

TEST_F(SaveStoreTest, FaultWhileReadingKeepsTheFileAside) {
    const std::string golden = Golden();
    // The first two operations of a load both belong to reading the file. A fault at either one
    // leaves its content unknown, so the file is treated as broken though its bytes are good.
    for (int k : {1, 2}) {
        SCOPED_TRACE("fault at operation " + std::to_string(k));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        WriteBytes(SavePath(), golden);
        SaveData::Instance().ResetToCreationValues();
        FaultyFileOps faulty(k, FaultyFileOps::Mode::Once, EIO);
        engine::FileOps::Scoped installed(faulty);

        NVO_SaveLoad::LoadProgress();

        EXPECT_EQ(ReadBytes(SavePath() + ".broken-1"), golden);
        // The golden save has 1234 coins, so 2000 shows that nothing was taken over from the
        // failed read.
        EXPECT_EQ(SaveData::Instance().Coins, 2000);
    }
}

TEST_F(SaveStoreTest, UnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    const std::string golden = Golden();
    WriteBytes(SavePath(), golden);
    {
        // From operation 2 on everything fails: the read breaks off, and the file cannot be moved
        // aside either. The save tried in that state must then give up, as writing would destroy
        // the only copy of the progress.
        FaultyFileOps faulty(2, FaultyFileOps::Mode::FromThenOn, EIO);
        engine::FileOps::Scoped installed(faulty);
        NVO_SaveLoad::LoadProgress();
        SaveData::Instance().Coins = 9;
        NVO_SaveLoad::SaveProgress();
    }
    EXPECT_EQ(ReadBytes(SavePath()), golden);
    EXPECT_EQ(FolderEntries(), std::set<std::string>{"SavedGame.json"});
    EXPECT_TRUE(AnyWarningContains(Warnings(), "nothing is saved over it while it is in the way"));

    // With working operations the save first moves the unread file aside and then writes, so the
    // golden bytes and the 9 coins are both on disk.
    NVO_SaveLoad::SaveProgress();
    EXPECT_TRUE(AnyWarningContains(Warnings(), "kept it as " + SavePath() + ".broken-1"));
    EXPECT_EQ(ReadBytes(SavePath() + ".broken-1"), golden);
    EXPECT_EQ(Json::parse(ReadBytes(SavePath()))["Coins"], 9);
}

TEST_F(SaveStoreTest, ValueThatDoesNotFitItsFieldIsSkippedAndTheRestLoads) {
    // Each case puts the JSON text value at the place pointer in the golden save. warnedPlace is
    // how the warning must name that place, and check looks at what the record holds after the
    // load.
    struct Case {
        const char* pointer;
        const char* value;
        const char* warnedPlace;
        std::function<void(const SaveData&)> check;
    };
    // A field whose value is skipped keeps what a new record has, so Coins is 2000 and not the
    // golden 1234. 4294967296 is 2 to the power of 32, and -2147483649 is one below the smallest
    // 32-bit int. In a list the bad item keeps its place and counts as locked: [false, 1, false]
    // loads as false, true, false, so the items after it do not move up.
    const Case cases[] = {
        {"/Coins", "\"abc\"", "\"Coins\"", [](const SaveData& d) { EXPECT_EQ(d.Coins, 2000); }},
        {"/Coins", "4294967296", "\"Coins\"", [](const SaveData& d) { EXPECT_EQ(d.Coins, 2000); }},
        {"/Coins", "1.5", "\"Coins\"", [](const SaveData& d) { EXPECT_EQ(d.Coins, 2000); }},
        {"/LevelsUnlocked", "-2147483649", "\"LevelsUnlocked\"", [](const SaveData& d) { EXPECT_EQ(d.LevelsUnlocked, 1); }},
        {"/isMusic", "0", "\"isMusic\"", [](const SaveData& d) { EXPECT_TRUE(d.isMusic); }},
        {"/ProfileName", "5", "\"ProfileName\"", [](const SaveData& d) { EXPECT_FALSE(d.ProfileName.has_value()); }},
        {"/ProfileName", "null", "\"ProfileName\"", [](const SaveData& d) { EXPECT_FALSE(d.ProfileName.has_value()); }},
        {"/lehngaLookeElements/dressLocked", "[false, 1, false]", "\"lehngaLookeElements.dressLocked\"",
         [](const SaveData& d) { EXPECT_EQ(d.Locks("lehngaLookeElements").List("dressLocked"), (LockList{false, true, false})); }},
        {"/casualElements", "3", "\"casualElements\"",
         [](const SaveData& d) { EXPECT_TRUE(d.Locks("casualElements").List("hairLocked").empty()); }},
        {"/Players", "[5, {\"playerName\": \"B\", \"isLocked\": false}]", "\"Players\"",
         [](const SaveData& d) {
             // ASSERT in a lambda leaves only the lambda, which is enough to keep the lines below
             // from indexing past the list.
             ASSERT_EQ(d.Players->size(), 2u);
             EXPECT_TRUE((*d.Players)[0].isLocked);
             EXPECT_EQ((*d.Players)[1].playerName, "B");
             EXPECT_FALSE((*d.Players)[1].isLocked);
         }},
        {"/Players/0/isLocked", "0", "\"Players[0].isLocked\"",
         [](const SaveData& d) { EXPECT_TRUE((*d.Players)[0].isLocked); }},
        {"/Players/0/playerHealth", "\"x\"", "\"Players[0].playerHealth\"",
         [](const SaveData& d) {
             // Only the health is skipped; the name beside it in the same player still loads.
             ASSERT_EQ(d.Players->size(), 1u);
             EXPECT_EQ((*d.Players)[0].playerHealth, 0);
             EXPECT_EQ((*d.Players)[0].playerName, "Runner");
         }},
        {"/ModeProps", "{\"isLocked\": true}", "\"ModeProps\"", [](const SaveData& d) { EXPECT_TRUE(d.ModeProps->empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        NVO_SaveLoad::ResetFilePath();
        SaveData::Instance().ResetToCreationValues();
        // Cleared last, so that the two warnings counted below come from the load alone.
        engine::Log::Clear();
        WriteGoldenWith(c.pointer, c.value);
        const std::string original = ReadBytes(SavePath());

        NVO_SaveLoad::LoadProgress();

        const SaveData& loaded = SaveData::Instance();
        c.check(loaded);
        // No case touches these two fields, so they show that the load went on past the skipped
        // value.
        EXPECT_EQ(loaded.EventsUnlocked, 1);
        EXPECT_EQ(loaded.Locks("ModerndecorativeElements").List("BGLocked"), (LockList{true}));
        // The order matters to the checks below: first the skipped value, then the copy kept
        // because of it.
        ASSERT_EQ(Warnings().size(), 2u);
        EXPECT_NE(Warnings()[0].text.find(std::string("Skipped ") + c.warnedPlace + " in " + SavePath()), std::string::npos)
            << Warnings()[0].text;
        EXPECT_TRUE(Logged(LogLevel::Info, "Game Load Successful --> " + SavePath()));
        // The skipped value is not lost at the next save: the file's bytes are kept aside.
        EXPECT_NE(Warnings()[1].text.find("kept a copy of it as " + SavePath() + ".broken-1"), std::string::npos)
            << Warnings()[1].text;
        EXPECT_EQ(FolderEntries(), (std::set<std::string>{"SavedGame.json", "SavedGame.json.broken-1"}));
        EXPECT_EQ(ReadBytes(SavePath() + ".broken-1"), original);
        // Unlike a broken file, this one is copied and not moved, so the save itself is still
        // there byte for byte after the load.
        EXPECT_EQ(ReadBytes(SavePath()), original);
        // This save writes the record without the skipped value, so from here on only the copy has
        // it.
        NVO_SaveLoad::SaveProgress();
        EXPECT_EQ(ReadBytes(SavePath() + ".broken-1"), original);
    }
}

// The player sees that progress is not being kept, and why: once when saves start to fail,
// not at every failing save, and again after they worked in between.
TEST_F(SaveStoreTest, FailingSavesShowANoticeOnceForEachRunOfFailures) {
    // The notice is built in a new scene, and nothing hands it to the store: a failing save has to
    // find it through ScreenNotice::Instance.
    engine::Engine::Get().Reset();
    auto& root = engine::Engine::Get().NewScene().CreateObject("ScreenNotice");
    auto& notice = root.AddComponent<ScreenNotice>();
    notice.panel = &root.AddChild("noticePanel");
    notice.message = &root.AddChild("noticeText").AddComponent<engine::Text>();
    ASSERT_TRUE(ScreenNotice::Instance);
    // Each error code has its own wording, so the player learns what to put right.
    const std::pair<int, const char*> runs[] = {
        {ENOSPC, "Your progress is not being saved: the disk is full"},
        {EROFS, "Your progress is not being saved: the data folder is read-only"},
        {EFBIG, "Your progress is not being saved: a file would be larger than the system allows"},
    };
    for (const auto& [code, shown] : runs) {
        {
            FaultyFileOps failing(1, FaultyFileOps::Mode::FromThenOn, code);
            engine::FileOps::Scoped installed(failing);
            std::string why;
            EXPECT_FALSE(NVO_SaveLoad::SaveProgressKept(&why));
            EXPECT_EQ(notice.message->text, shown);
            EXPECT_TRUE(notice.panel->activeSelf());
            // Emptied by hand, so that a notice shown again by either of the next two saves would
            // be seen.
            notice.message->text.clear();
            NVO_SaveLoad::SaveProgress();
            NVO_SaveLoad::SaveProgress();
            EXPECT_EQ(notice.message->text, "") << "a second notice in the same run of failures";
        }
        // The block has ended, so this save works. That closes the run of failures, and the first
        // failure with the next code must show a notice again. The working save itself shows none.
        EXPECT_TRUE(NVO_SaveLoad::SaveProgressKept());
        EXPECT_EQ(notice.message->text, "");
    }
    engine::Engine::Get().Reset();
}
