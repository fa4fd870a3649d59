/*
 * Checks the dated copies of the save kept in the Backups folder: when one is made, how many stay,
 * which count as damaged, and what a restore does to the file and to the record in memory. A test
 * sets SaveBackups::clock to a day, writes a save and loads it, since it is the load that makes
 * the copy. One fixture puts a panel over the same copies, another edits a copy the game wrote.
 * The clock and SaveData::Instance() are shared by all of them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "core/backups_panel.h"
#include "core/json_record_reader.h"
#include "core/save_backups.h"
#include "platform/engine/engine.h"
#include "save_store_fixture.h"

namespace {
using namespace std::chrono;

class SaveBackupsTest : public SaveStoreTest {
protected:
    // A test that never sets a day works on day 1, so its copies are dated 2026-12-01.
    void SetUp() override {
        SaveStoreTest::SetUp();
        SetDay(1);
    }
    // The clock is static and would outlive the test, so the system clock is put back.
    void TearDown() override {
        SaveBackups::clock = system_clock::now;
        SaveStoreTest::TearDown();
    }

    // Noon of day `n` of December 2026, in the local time the copies are dated by.
    static void SetDay(int n) {
        // std::tm counts years from 1900 and months from 0, so December is 11. With tm_isdst at
        // -1, mktime works out daylight saving itself, and noon is far enough from midnight for
        // the local date to stay day n.
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 11;
        t.tm_mday = n;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        const auto at = system_clock::from_time_t(std::mktime(&t));
        // The time is captured by value, as the clock is called long after this function has
        // returned.
        SaveBackups::clock = [at] { return at; };
    }
    static std::string Date(int n) { return std::string("2026-12-") + (n < 10 ? "0" : "") + std::to_string(n); }

    // A start of the game on day `day` with `coins` in the save.
    void StartWith(int day, int coins) {
        // The day comes first, because the load dates the copy by it. The record is reset between
        // save and load, so that the coins come from the file and not from what was left in
        // memory.
        SetDay(day);
        SaveData::Instance().ResetToCreationValues();
        SaveData::Instance().Coins = coins;
        NVO_SaveLoad::SaveProgress();
        SaveData::Instance().ResetToCreationValues();
        NVO_SaveLoad::LoadProgress();
    }
};

TEST_F(SaveBackupsTest, EachStartKeepsTheDaysFirstCleanLoadAndTheNewestFive) {
    StartWith(1, 100);
    StartWith(1, 150);  // a second start that day keeps the first copy
    // Seven days make seven copies, and the two oldest go. Entry i is day 7 - i: list[0] is
    // 2026-12-07 with 700 coins, list[4] is 2026-12-03 with 300.
    for (int day = 2; day <= 7; ++day) StartWith(day, 100 * day);
    const auto list = SaveBackups::List();
    ASSERT_EQ(list.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)].date, Date(7 - i));
        EXPECT_EQ(list[static_cast<std::size_t>(i)].coins, 100 * (7 - i));
        EXPECT_FALSE(list[static_cast<std::size_t>(i)].damaged);
    }
    // The rule of the first copy also holds for a day already in a full list: day 7 stays at 700.
    StartWith(7, 9999);
    EXPECT_EQ(SaveBackups::List().front().coins, 700);
}

TEST_F(SaveBackupsTest, AnUnreadableSaveIsNotBackedUp) {
    // A load that cannot read the save makes no copy, so a torn file does not use up the day's
    // place.
    WriteBytes(SavePath(), "{ not json");
    NVO_SaveLoad::LoadProgress();
    EXPECT_TRUE(SaveBackups::List().empty());
}

TEST_F(SaveBackupsTest, ABackupRestoredAfterTheSaveWasDamagedIsTheRecordBackedUp) {
    WriteBytes(SavePath(), Golden());
    NVO_SaveLoad::LoadProgress();
    // Read after the load, so that the checks below compare with the save as the load left it.
    const std::string backedUp = ReadBytes(SavePath());
    const auto made = SaveBackups::List();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].coins, 1234);
    EXPECT_EQ(made[0].openLooks, std::vector<int>{0});
    // \xC2\xB7 is the middle dot in UTF-8. The space after it also ends the hex escape, which
    // would otherwise take in a digit that follows.
    EXPECT_EQ(SaveBackups::Describe(made[0]), Date(1) + " \xC2\xB7 1234 coins \xC2\xB7 Casual");

    // The next start finds the save damaged and goes on from a fresh record.
    SetDay(2);
    WriteBytes(SavePath(), "{\"Coins\": 5, \"Players\": [tor");
    SaveData::Instance().ResetToCreationValues();
    NVO_SaveLoad::LoadProgress();
    SaveData::Instance().Coins = 77;
    NVO_SaveLoad::SaveProgress();
    // Neither the failed load nor the save after it made a copy for day 2, so the good one of day
    // 1 is still alone.
    ASSERT_EQ(SaveBackups::List().size(), 1u);

    ASSERT_TRUE(SaveBackups::Restore(made[0].path));
    // File and memory have to agree after a restore. If only the file were put back, the next save
    // would write the 77 coins over it again.
    EXPECT_EQ(ReadBytes(SavePath()), backedUp);
    EXPECT_EQ(NVO_SaveLoad::PrepareSaveText(), backedUp);
    EXPECT_EQ(SaveData::Instance().Coins, 1234);
    EXPECT_EQ(SaveData::Instance().ProfileName, "Asha");
}

TEST_F(SaveBackupsTest, OpenLooksAreDescribedAsTheLookSelectionShowsThem) {
    struct Case {
        std::vector<bool> locked;  // the save's ModeProps, by their isLocked
        const char* looks;
    };
    // The place in the list picks the look: 0 is Casual, 1 is Saree, 3 is Modern. So {false, true,
    // true, false} leaves places 0 and 3 open and reads "Casual, Modern".
    const Case cases[] = {
        {{}, "Casual"},  // a fresh save: the look selection opens the casual look by default
        {{false, false}, "Casual, Saree"},
        {{true}, "no looks open"},
        {{false, true, true, false}, "Casual, Modern"},
    };
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.locked));
        // Each case needs its own day, since a second load on one day would keep the copy of the
        // case before. The first case is day 2, the last day 5.
        SetDay(++day);
        // Written by the game itself, so that the copy is whole and its digest matches.
        SaveData::Instance().ResetToCreationValues();
        SaveData::Instance().Coins = 10;
        SaveData::Instance().ModeProps = std::make_shared<ModeList>();
        for (bool locked : c.locked) SaveData::Instance().ModeProps->push_back(Modesprops{locked});
        NVO_SaveLoad::SaveProgress();
        SaveData::Instance().ResetToCreationValues();
        NVO_SaveLoad::LoadProgress();
        const auto list = SaveBackups::List();  // newest first
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(SaveBackups::Describe(list[0]), Date(day) + " \xC2\xB7 10 coins \xC2\xB7 " + c.looks);
    }
}

TEST_F(SaveBackupsTest, ADamagedBackupIsListedAsSuchAndCannotBeRestored) {
    StartWith(1, 300);
    StartWith(2, 400);
    const auto list = SaveBackups::List();
    // The list is newest first, so this tears the copy of day 2 and leaves day 1 whole.
    WriteBytes(list[0].path, "[1, 2");
    const auto now = SaveBackups::List();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(now[0].damaged);
    EXPECT_EQ(SaveBackups::Describe(now[0]), Date(2) + " \xC2\xB7 damaged");
    EXPECT_FALSE(now[1].damaged);

    // 55 is in neither copy, which hold 300 and 400, so a restore that went through even in part
    // would show.
    SaveData::Instance().Coins = 55;
    NVO_SaveLoad::SaveProgress();
    const std::string before = ReadBytes(SavePath());
    EXPECT_FALSE(SaveBackups::Restore(now[0].path));
    EXPECT_EQ(SaveData::Instance().Coins, 55);
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_FALSE(Warnings().empty());
}

// Builds the panel by hand, with one row for each copy that can be kept, and counts how often it
// reports a restore.
class BackupsPanelTest : public SaveBackupsTest {
protected:
    void SetUp() override {
        SaveBackupsTest::SetUp();
        engine::Engine::Get().Reset();
        auto& root = engine::Engine::Get().NewScene().CreateObject("Backups");
        // The root stays inactive until Open(), because the panel fills its rows on becoming
        // active and needs its rows, texts and buttons in place by then.
        root.SetActive(false);
        panel = &root.AddComponent<BackupsPanel>();
        for (int i = 0; i < SaveBackups::kKept; ++i) {
            auto& row = root.AddChild("rows" + std::to_string(i) + ".row");
            panel->rows.push_back({&row, &row.AddComponent<engine::Text>(), &row.AddChild("restoreBtn")});
        }
        panel->confirmPanel = &root.AddChild("confirmPanel");
        panel->confirmText = &panel->confirmPanel->AddComponent<engine::Text>();
        panel->emptyText = &root.AddChild("emptyText").AddComponent<engine::Text>();
        panel->onRestored.AddListener([this] { ++restored; });
    }
    void TearDown() override {
        // The listener added in SetUp captures this, so the engine is reset while the fixture
        // still exists.
        engine::Engine::Get().Reset();
        SaveBackupsTest::TearDown();
    }
    void Open() { panel->gameObject().SetActive(true); }

    BackupsPanel* panel = nullptr;
    int restored = 0;
};

TEST_F(BackupsPanelTest, ListsTheCopiesAndRestoresOnlyAfterAYes) {
    Open();
    EXPECT_TRUE(panel->emptyText->gameObject().activeSelf());
    EXPECT_FALSE(panel->rows[0].row->activeSelf());
    // Closed here and opened again below, as the copies made in between are only listed when the
    // panel becomes active.
    panel->gameObject().SetActive(false);

    StartWith(1, 300);
    StartWith(2, 400);
    WriteBytes(SaveBackups::List()[0].path, "garbage");
    // 10 differs from the 300 and 400 of the copies, so it shows below that asking and cancelling
    // change nothing.
    SaveData::Instance().Coins = 10;
    Open();
    EXPECT_FALSE(panel->emptyText->gameObject().activeSelf());
    // A damaged copy keeps its row but loses its button, while rows beyond the last copy are
    // hidden whole.
    EXPECT_EQ(panel->rows[0].label->text, Date(2) + " \xC2\xB7 damaged");
    EXPECT_FALSE(panel->rows[0].restoreBtn->activeSelf());
    EXPECT_TRUE(panel->rows[1].restoreBtn->activeSelf());
    EXPECT_FALSE(panel->rows[2].row->activeSelf());

    panel->AskRestore(0);  // damaged: nothing is asked
    EXPECT_FALSE(panel->confirmPanel->activeSelf());
    // Row 1 is the older copy, day 1, and the question has to name its 300 coins.
    panel->AskRestore(1);
    EXPECT_TRUE(panel->confirmPanel->activeSelf());
    EXPECT_NE(panel->confirmText->text.find("300 coins"), std::string::npos);
    panel->CancelRestore();
    EXPECT_FALSE(panel->confirmPanel->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 10);

    // The yes puts back the row asked about, in memory and in the file, and calls the listener
    // once.
    panel->AskRestore(1);
    panel->ConfirmRestore();
    EXPECT_EQ(SaveData::Instance().Coins, 300);
    EXPECT_EQ(engine::Json::parse(ReadBytes(SavePath()))["Coins"], 300);
    EXPECT_EQ(restored, 1);
}

}  // namespace

namespace {

// A game-written copy of day 1 with `change` made to its object; with `restamp` the digest
// is made to match again, as one who knows the format would.
class TamperedBackupTest : public SaveBackupsTest {
protected:
    // Makes the copy, changes it in place and gives back its path. The change comes before the new
    // digest, which has to cover the changed values. at(0) throws if no copy was made, so the test
    // fails there and not on a read past the end.
    std::string CopyWith(const std::function<void(engine::Json&)>& change, bool restamp) {
        StartWith(1, 300);
        const std::string path = SaveBackups::List().at(0).path;
        engine::Json doc = engine::Json::parse(ReadBytes(path));
        change(doc);
        if (restamp) {
            // The digest is taken from the record that the changed object reads into, not from the
            // JSON text.
            SaveData record;
            JsonRecordReader::Overwrite(record, doc, "test");
            doc["hashOfSaveData"] = NVO_SaveLoad::DigestOf(record);
        }
        WriteBytes(path, doc.dump(4));
        return path;
    }
};

}  // namespace

// The list says what a restore would give: a copy that a restore could not put back as it
// stands is damaged in the list too, and is never restored.
TEST_F(TamperedBackupTest, ACopyTheGameWouldNotHaveWrittenIsDamagedAndNotRestored) {
    struct Case {
        const char* name;
        std::function<void(engine::Json&)> change;
        bool restamp;
    };
    // Where restamp is true the digest is made anew after the change, so the values themselves
    // must give the copy away: 2147483648 is one more than a 32-bit int holds. Where it is false
    // the old digest stays, and coins changed from 300 to 5000 no longer match it.
    const Case cases[] = {
        {"coins beyond 32 bits", [](engine::Json& d) { d["Coins"] = 2147483648LL; }, true},
        {"an empty object", [](engine::Json& d) { d = engine::Json::object(); }, false},
        {"negative coins", [](engine::Json& d) { d["Coins"] = -5; }, true},
        {"negative levels", [](engine::Json& d) { d["Levels"] = -1; }, true},
        {"a million levels unlocked", [](engine::Json& d) { d["LevelsUnlocked"] = 1000000; }, true},
        {"ten thousand looks", [](engine::Json& d) { d["ModeProps"] = engine::Json(std::vector<engine::Json>(10000, {{"isLocked", false}})); }, true},
        {"coins changed by hand", [](engine::Json& d) { d["Coins"] = 5000; }, false},
        {"a digest that is not one", [](engine::Json& d) { d["hashOfSaveData"] = "0"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty folder, so that the list holds its own copy and nothing
        // from the case before.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        NVO_SaveLoad::ResetFilePath();
        const std::string path = CopyWith(c.change, c.restamp);
        const auto list = SaveBackups::List();
        ASSERT_EQ(list.size(), 1u);
        EXPECT_TRUE(list[0].damaged);
        EXPECT_EQ(SaveBackups::Describe(list[0]), Date(1) + " \xC2\xB7 damaged");

        // Progress differs from the copy in memory and on disk, so a refused restore that still
        // touched either would be seen.
        SaveData::Instance().Coins = 123;
        NVO_SaveLoad::SaveProgress();
        const std::string before = ReadBytes(SavePath());
        std::string why;
        EXPECT_FALSE(SaveBackups::Restore(path, &why));
        EXPECT_EQ(why, "that copy is damaged");
        EXPECT_EQ(SaveData::Instance().Coins, 123);
        EXPECT_EQ(ReadBytes(SavePath()), before);
    }
}

TEST_F(SaveBackupsTest, ARestoreThatCannotBeSavedLeavesTheProgressAsItWasAndSaysWhy) {
    StartWith(1, 300);
    const std::string copy = SaveBackups::List().at(0).path;
    SaveData::Instance().Coins = 5000;
    NVO_SaveLoad::SaveProgress();
    const std::string before = ReadBytes(SavePath());
    // Cleared so that the log checks below see only what the restore itself writes.
    engine::Log::Clear();
    std::string why;
    {
        // The copy reads; every write after it fails, as in a read-only data folder.
        engine::FaultyFileOps readOnly(2, engine::FaultyFileOps::Mode::FromThenOn, EROFS);
        // The faulty operations are in place for this block only; the reads and the save after it
        // need the working ones.
        engine::FileOps::Scoped installed(readOnly);
        EXPECT_FALSE(SaveBackups::Restore(copy, &why));
    }
    EXPECT_EQ(why, "the data folder is read-only");
    EXPECT_EQ(SaveData::Instance().Coins, 5000);
    EXPECT_EQ(ReadBytes(SavePath()), before);
    // A restore that failed at the write must not have announced success before it.
    EXPECT_FALSE(engine::Log::Contains("Progress restored", engine::LogLevel::Info));
    EXPECT_TRUE(engine::Log::Contains("Progress not restored from " + copy, engine::LogLevel::Warning));
    // What is in memory saves to what was there.
    NVO_SaveLoad::SaveProgress();
    EXPECT_EQ(ReadBytes(SavePath()), before);
}

// Only the game's own names, exactly, are counted, pruned and cleaned; a link in place of
// the folder is never followed.
TEST_F(SaveBackupsTest, ALinkInPlaceOfTheFolderIsNeverFollowed) {
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    // Six dated names are one more than the five copies kept, so pruning through the link would
    // delete one, and the last name is one that cleaning would remove.
    const std::vector<std::string> theirs = {"SavedGame-2026-11-01.json", "SavedGame-2026-11-02.json",
                                             "SavedGame-2026-11-03.json", "SavedGame-2026-11-04.json",
                                             "SavedGame-2026-11-05.json", "SavedGame-2026-11-06.json",
                                             "my-notes.tmp-2026.txt", "SavedGame-2026-11-01.json.tmp-abcdef"};
    for (const std::string& name : theirs) WriteBytes(elsewhere / name, "theirs");
    std::filesystem::create_directory_symlink(elsewhere, folder / "Backups");
    for (int day = 1; day <= 3; ++day) StartWith(day, 100 * day);
    for (const std::string& name : theirs) EXPECT_EQ(ReadBytes(elsewhere / name), "theirs") << name;
    // The count catches new files too: a copy written through the link would make it more than
    // eight.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), static_cast<long>(theirs.size()));
    EXPECT_TRUE(SaveBackups::List().empty());
    EXPECT_TRUE(engine::Log::Contains("is not used, as it is a link", engine::LogLevel::Warning));
}

TEST_F(SaveBackupsTest, OnlyTheGamesOwnTempFilesAreCleaned) {
    const std::filesystem::path backups = folder / "Backups";
    std::filesystem::create_directories(backups);
    // Each of these misses the pattern somewhere: "abc" is too short and "abcdefg" too long for
    // the six characters of the game's ending, and the others do not begin with a dated save name
    // or have no such ending.
    const std::string kept[] = {"my-notes.tmp-2026.txt", "SavedGame-2026-12-01.json.tmp-abc", "notes.json",
                                "SavedGame-2026-12-01.json.tmp-abcdefg", "Other.json.tmp-abcdef"};
    for (const std::string& name : kept) WriteBytes(backups / name, "mine");
    WriteBytes(backups / "SavedGame-2026-11-30.json.tmp-Ab3dE9", "{");
    // "linked" has six letters, so this name does fit the pattern. It stays because it is a link,
    // and notes.json behind it must keep its text.
    std::filesystem::create_symlink(backups / "notes.json", backups / "SavedGame-2026-11-29.json.tmp-linked");
    StartWith(1, 100);
    for (const std::string& name : kept) EXPECT_EQ(ReadBytes(backups / name), "mine") << name;
    EXPECT_FALSE(std::filesystem::exists(backups / "SavedGame-2026-11-30.json.tmp-Ab3dE9"));
    EXPECT_TRUE(std::filesystem::is_symlink(backups / "SavedGame-2026-11-29.json.tmp-linked"));
}

TEST_F(SaveBackupsTest, CopiesDatedInTheFutureOrOnNoDayAreKeptButNeverCounted) {
    const std::filesystem::path backups = folder / "Backups";
    std::filesystem::create_directories(backups);
    // The five copies of 2030 would fill all five places and push out day 1 if they were counted.
    // The last two names hold dates that are on no calendar.
    const std::string odd[] = {"SavedGame-2030-01-01.json", "SavedGame-2030-01-02.json", "SavedGame-2030-01-03.json",
                               "SavedGame-2030-01-04.json", "SavedGame-2030-01-05.json", "SavedGame-9999-99-99.json",
                               "SavedGame-2026-02-30.json"};
    for (const std::string& name : odd) WriteBytes(backups / name, "{}");
    StartWith(1, 100);
    for (const std::string& name : odd) EXPECT_TRUE(std::filesystem::exists(backups / name)) << name;
    const auto list = SaveBackups::List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].date, Date(1));
    EXPECT_EQ(list[0].coins, 100);
    int warnings = 0;
    // Adds 1 for each warning that names the file. The start and the List() after it together may
    // warn of it just once.
    for (const auto& w : Warnings()) warnings += w.text.find("SavedGame-9999-99-99.json") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // With day 1 that makes eight true copies, of which days 8 to 4 stay. The pruning must not
    // take the odd ones in their stead.
    for (int day = 2; day <= 8; ++day) StartWith(day, 100 * day);
    EXPECT_EQ(SaveBackups::List().size(), static_cast<std::size_t>(SaveBackups::kKept));
    EXPECT_EQ(SaveBackups::List().front().date, Date(8));
    for (const std::string& name : odd) EXPECT_TRUE(std::filesystem::exists(backups / name)) << name;
}

TEST_F(SaveBackupsTest, ADamagedCopyUnderTodaysNameIsReplacedWithAWarning) {
    const std::filesystem::path backups = folder / "Backups";
    std::filesystem::create_directories(backups);
    // A copy already there for the day is otherwise kept. This one cannot be read, so keeping it
    // would leave the day without a usable copy.
    WriteBytes(backups / ("SavedGame-" + Date(1) + ".json"), "{ torn");
    StartWith(1, 100);
    const auto list = SaveBackups::List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].damaged);
    EXPECT_EQ(list[0].coins, 100);
    EXPECT_TRUE(engine::Log::Contains("is damaged", engine::LogLevel::Warning));
}
