/*
 * Runs NVO_SaveLoad against a real file in the fixture's folder: first run, save, load and delete.
 * Loading fills the live SaveData singleton in place, so whatever the file does not mention keeps
 * its value in memory. The golden text is the reference in both directions, for what a save writes
 * and for what a load takes. Each save also stores a digest in hashOfSaveData; a load takes it
 * over without a warning even when it no longer fits the values.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/json_record_writer.h"
#include "save_store_fixture.h"

using engine::Json;
using engine::LogLevel;

namespace {

// A missing key makes at() throw, so a file without a digest fails the case and is not compared as
// an empty text.
std::string DigestOfFile(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in).at("hashOfSaveData").get<std::string>();
}

}  // namespace

// Loading with no file present also writes one, which is why the saved text can be read here
// without a call to SaveProgress.
TEST_F(SaveStoreTest, FirstRunLogsNewGameAndWritesCreationValues) {
    NVO_SaveLoad::LoadProgress();

    EXPECT_TRUE(Logged(LogLevel::Info, "New Game Creation Successful --> " + SavePath()));
    EXPECT_TRUE(Warnings().empty());
    const Json saved = Json::parse(ReadBytes(SavePath()));
    EXPECT_EQ(saved["LevelsUnlocked"], 1);
    EXPECT_EQ(saved["Coins"], 2000);
    for (const char* setting : {"isSound", "isMusic", "isVibration", "isRightControls"}) EXPECT_EQ(saved[setting], true);
    EXPECT_EQ(saved["ProfileName"], "");
    EXPECT_EQ(saved["Players"], Json::array());
    EXPECT_EQ(saved["ModeProps"], Json::array());
    // The number beside each look is how many lock lists it has; adding a list to a look means
    // changing its number here.
    const std::pair<const char*, std::size_t> looks[] = {
        {"lehngaLookeElements", 17}, {"ModerndecorativeElements", 12}, {"sarheeDressUpElements", 14}, {"casualElements", 11}};
    for (const auto& [look, lists] : looks) {
        EXPECT_EQ(saved[look].size(), lists) << look;
        for (const auto& [name, list] : saved[look].items()) EXPECT_EQ(list, Json::array()) << look << "." << name;
    }
    const std::string digest = saved["hashOfSaveData"];
    EXPECT_EQ(digest.size(), 64u);
    // Finding no character outside this set means that all 64 are lower-case hex digits.
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(SaveStoreTest, SavedTextMatchesGoldenFile) {
    SetGoldenValues(SaveData::Instance());
    NVO_SaveLoad::SaveProgress();
    EXPECT_EQ(ReadBytes(SavePath()), Golden());
}

TEST_F(SaveStoreTest, GoldenFileLoadsIntoTheSameRecordAndSavesBackUnchanged) {
    WriteBytes(SavePath(), Golden());
    SaveData& live = SaveData::Instance();
    // The address is taken before the load and compared after it: code that holds a reference to a
    // look's record must still see the loaded locks.
    const LockRecord* lehnga = &live.Locks("lehngaLookeElements");

    NVO_SaveLoad::LoadProgress();

    EXPECT_TRUE(Logged(LogLevel::Info, "Game Load Successful --> " + SavePath()));
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(&live.Locks("lehngaLookeElements"), lehnga);
    SaveData expected;
    SetGoldenValues(expected);
    // SetGoldenValues is followed by a save elsewhere, which works out the digest. This record is
    // never saved, so the digest is copied in from the golden text to make the two texts
    // comparable.
    expected.hashOfSaveData = Json::parse(Golden())["hashOfSaveData"].get<std::string>();
    EXPECT_EQ(JsonRecordWriter::ToText(live), JsonRecordWriter::ToText(expected));
    NVO_SaveLoad::SaveProgress();
    EXPECT_EQ(ReadBytes(SavePath()), Golden());
}

// The first save's digest must not feed into the second one, or the two texts would differ
// although nothing was changed.
TEST_F(SaveStoreTest, TwoSavesWithoutChangeWriteTheSameText) {
    SetGoldenValues(SaveData::Instance());
    NVO_SaveLoad::SaveProgress();
    const std::string first = ReadBytes(SavePath());
    NVO_SaveLoad::SaveProgress();
    EXPECT_EQ(ReadBytes(SavePath()), first);
}

TEST_F(SaveStoreTest, DigestCoversProgressButNotTheProfile) {
    struct Case {
        const char* name;
        std::function<void(SaveData&)> change;
        bool digestChanges;
    };
    // The three profile fields may change without touching the digest; coins and locks may not. A
    // single added coin or list entry is enough to alter it.
    const Case cases[] = {
        {"ProfileName", [](SaveData& d) { d.ProfileName = "Zoya"; }, false},
        {"ProfileCreated", [](SaveData& d) { d.ProfileCreated = true; }, false},
        {"SelectedAvatar", [](SaveData& d) { d.SelectedAvatar = 5; }, false},
        {"Coins", [](SaveData& d) { d.Coins += 1; }, true},
        {"a lock list", [](SaveData& d) { d.Locks("sarheeDressUpElements").List("BGLocked").push_back(true); }, true},
    };
    for (const Case& c : cases) {
        // Each row starts from creation values, so the change made by the row before cannot affect
        // its comparison.
        SaveData::Instance().ResetToCreationValues();
        NVO_SaveLoad::SaveProgress();
        const std::string before = DigestOfFile(SavePath());
        c.change(SaveData::Instance());
        NVO_SaveLoad::SaveProgress();
        EXPECT_EQ(DigestOfFile(SavePath()) != before, c.digestChanges) << c.name;
    }
}

TEST_F(SaveStoreTest, AbsentKeysLeaveTheRecordInMemory) {
    SaveData& live = SaveData::Instance();
    // The two looks test absence at two depths: the file lacks the whole casualElements object,
    // but only the hairLocked list of lehngaLookeElements. Both lists must keep these values,
    // while dressLocked beside the missing list is still taken from the file.
    live.Locks("casualElements").List("hairLocked") = {true, false};
    live.Locks("lehngaLookeElements").List("hairLocked") = {true};
    engine::Json doc = Json::parse(Golden());
    doc.erase("casualElements");
    doc["lehngaLookeElements"].erase("hairLocked");
    // A key that matches no field is passed over without a warning.
    doc["aKeyOfNoField"] = 5;
    WriteBytes(SavePath(), doc.dump(4));

    NVO_SaveLoad::LoadProgress();

    EXPECT_EQ(live.Locks("casualElements").List("hairLocked"), (LockList{true, false}));
    EXPECT_EQ(live.Locks("lehngaLookeElements").List("hairLocked"), (LockList{true}));
    EXPECT_EQ(live.Locks("lehngaLookeElements").List("dressLocked"), (LockList{false, true, true}));
    EXPECT_EQ(live.Coins, 1234);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(SaveStoreTest, StaleDigestLoadsWithoutComplaint) {
    // Only the coins are altered, so the digest in the file still belongs to the golden value of
    // 1234.
    WriteGoldenWith("/Coins", "5");
    NVO_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 5);
    EXPECT_EQ(SaveData::Instance().hashOfSaveData, Json::parse(Golden())["hashOfSaveData"].get<std::string>());
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(Logged(LogLevel::Info, "Game Load Successful --> " + SavePath()));
}

TEST_F(SaveStoreTest, DeleteWithoutFileDoesNothing) {
    SaveData::Instance().Coins = 42;
    NVO_SaveLoad::DeleteProgress();
    EXPECT_TRUE(FolderEntries().empty());
    // Not even an information line is logged when there is nothing to delete.
    EXPECT_TRUE(engine::Log::Entries().empty());
    EXPECT_EQ(SaveData::Instance().Coins, 42);
}

TEST_F(SaveStoreTest, DeleteRemovesTheFileAndLeavesTheRecord) {
    SaveData::Instance().Coins = 42;
    NVO_SaveLoad::SaveProgress();
    NVO_SaveLoad::DeleteProgress();
    EXPECT_TRUE(FolderEntries().empty());
    // Deleting concerns the file alone; a later save would write these 42 coins again.
    EXPECT_EQ(SaveData::Instance().Coins, 42);
}

TEST_F(SaveStoreTest, LockListLongerThanTheSceneKeepsItsEntries) {
    LockList forty(40, true);
    // The last entry differs from the other 39, so a list cut short or refilled with a default
    // would not compare equal.
    forty[39] = false;
    WriteGoldenWith("/lehngaLookeElements/dressLocked", Json(forty).dump());
    NVO_SaveLoad::LoadProgress();
    NVO_SaveLoad::SaveProgress();
    EXPECT_EQ(Json::parse(ReadBytes(SavePath()))["lehngaLookeElements"]["dressLocked"], Json(forty));
}

TEST_F(SaveStoreTest, ListInTheFileReplacesTheWholeListAndEntriesStartFresh) {
    // Three old entries with values unlike the defaults, so that anything left over from them
    // would show.
    SaveData::Instance().Players->assign(3, PlayerProps{"Old", 1, 1, 1, false});
    WriteGoldenWith("/Players", R"([{"playerName": "New", "playerHealth": 9}])");
    NVO_SaveLoad::LoadProgress();
    const PlayerList& players = *SaveData::Instance().Players;
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].playerName, "New");
    EXPECT_EQ(players[0].playerHealth, 9);
    // The file gives neither damage nor lock for this player, so both come from a new PlayerProps
    // (0 and locked) and not from the old entry's 1 and unlocked.
    EXPECT_EQ(players[0].playerDamage, 0);
    EXPECT_TRUE(players[0].isLocked);
}

TEST_F(SaveStoreTest, IntegersAtTheEdgesOf32BitsLoad) {
    WriteGoldenWith("/Coins", "2147483647");
    NVO_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, 2147483647);
    // The second load runs over the first one's result, so the record has to go from the highest
    // value straight to the lowest.
    WriteGoldenWith("/Coins", "-2147483648");
    NVO_SaveLoad::LoadProgress();
    EXPECT_EQ(SaveData::Instance().Coins, -2147483647 - 1);
    EXPECT_TRUE(Warnings().empty());
}
