/*
 * Checks the values a new save record and a new GameManager start from, that a reset brings them
 * back in the same object, and what the copy made for hashing takes over from the live record.
 * Whole records are compared by their JSON text. The two singletons live on from test to test, so
 * each test that uses one resets it itself.
 */
#include "core/save_data.h"

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/json_record_writer.h"

namespace {

// Finds the lock record saved under key, or null if there is none. It gives the pointer the entry
// holds, so comparing two results tells whether the records are one object, not just equal.
const LockRecord* RecordOf(const SaveData& data, std::string_view key) {
    for (const LookLocks& entry : data.lookLocks)
        if (entry.look->saveRecord == key) return entry.record.get();
    return nullptr;
}

}  // namespace

TEST(SaveDataTest, InstanceIsCreatedOnceWithCreationValues) {
    SaveData& first = SaveData::Instance();
    // An earlier test may have changed the shared record, so it is reset before its values are
    // checked.
    first.ResetToCreationValues();
    EXPECT_EQ(&SaveData::Instance(), &first);
    EXPECT_EQ(SaveData::instance.get(), &first);
    EXPECT_EQ(first.Coins, 2000);
    EXPECT_EQ(first.LevelsUnlocked, 1);
    EXPECT_TRUE(first.isSound && first.isMusic && first.isVibration && first.isRightControls);
    EXPECT_FALSE(first.RemoveAds || first.ProfileCreated);
    EXPECT_FALSE(first.ProfileName.has_value());
    EXPECT_FALSE(first.hashOfSaveData.has_value());
    EXPECT_TRUE(first.Players->empty() && first.ModeProps->empty());
    EXPECT_TRUE(first.Locks("casualElements").List("dressLocked").empty());
}

TEST(SaveDataTest, NewPlayerIsLockedAndNewLookCardUnlocked) {
    EXPECT_TRUE(PlayerProps{}.isLocked);
    EXPECT_FALSE(PlayerProps{}.playerName.has_value());
    EXPECT_FALSE(Modesprops{}.isLocked);
}

TEST(SaveDataTest, HashedCopyLeavesTheProfileAtCreationValues) {
    SaveData live;
    // The profile fields and the digest are given values unlike those of a new record, so any that
    // leaked into the copy would show.
    live.SelectedAvatar = 3;
    live.ProfileName = "Asha";
    live.ProfileCreated = true;
    live.hashOfSaveData = "abc";
    live.Coins = 77;
    live.EventsUnlocked = 4;
    live.Levels = 6;
    live.UserLostCount = 2;

    const std::unique_ptr<SaveData> hashed = SaveData::HashedCopyOf(live);
    const SaveData& copy = *hashed;

    EXPECT_EQ(copy.SelectedAvatar, 0);
    EXPECT_FALSE(copy.ProfileName.has_value());
    EXPECT_FALSE(copy.ProfileCreated);
    EXPECT_FALSE(copy.hashOfSaveData.has_value());
    EXPECT_EQ(copy.Coins, 77);
    EXPECT_EQ(copy.EventsUnlocked, 4);
    EXPECT_EQ(copy.Levels, 6);
    EXPECT_EQ(copy.UserLostCount, 2);
}

TEST(SaveDataTest, HashedCopySharesTheListsOfTheCaller) {
    SaveData live;
    const std::unique_ptr<SaveData> hashed = SaveData::HashedCopyOf(live);
    SaveData& copy = *hashed;
    EXPECT_EQ(RecordOf(copy, "casualElements"), RecordOf(live, "casualElements"));
    EXPECT_EQ(RecordOf(copy, "sarheeDressUpElements"), RecordOf(live, "sarheeDressUpElements"));
    // Added after the copy was made and still seen through it: the copy holds the same lists, so
    // it is no snapshot of them.
    live.Locks("casualElements").List("BGLocked").push_back(true);
    live.Players->emplace_back();
    live.ModeProps->emplace_back();
    EXPECT_EQ(copy.Locks("casualElements").List("BGLocked"), (LockList{true}));
    EXPECT_EQ(copy.Players->size(), 1u);
    EXPECT_EQ(copy.ModeProps->size(), 1u);
}

TEST(SaveDataTest, ResetReturnsTheSameObjectToCreationValues) {
    SaveData& live = SaveData::Instance();
    live.Coins = 5;
    live.ProfileName = "Asha";
    live.hashOfSaveData = "abc";
    live.Locks("lehngaLookeElements").List("bindiLocked") = {true, true};
    live.Players->emplace_back();

    live.ResetToCreationValues();

    EXPECT_EQ(&SaveData::Instance(), &live);
    // The text takes in the lists as well, so a lock or a player left over from before the reset
    // would show.
    EXPECT_EQ(JsonRecordWriter::ToText(live), JsonRecordWriter::ToText(SaveData()));
}

TEST(GameManagerTest, InstanceIsCreatedOnceWithEverythingCleared) {
    GameManager& first = GameManager::Instance();
    // Changed first, so that the reset has something to clear.
    first.selectedLevel = 3;
    first.Initialized = true;
    first.ResetToCreationValues();
    EXPECT_EQ(&GameManager::Instance(), &first);
    EXPECT_EQ(JsonRecordWriter::ToText(first), JsonRecordWriter::ToText(GameManager()));
    EXPECT_FALSE(first.Initialized);
    EXPECT_EQ(first.selectedLevel, 0);
    EXPECT_FALSE(first.GameStatus.has_value());
}
