/*
 * Checks that the extras record in Extras.json, a file apart from the save, reads back as it was
 * written, that values which do not fit are dropped one at a time, and that a broken file is set
 * aside under another name. The fixture resets the shared record before and after each test, so
 * the first Shared() of a test starts from whatever the test has put in its folder.
 */
#include <gtest/gtest.h>

#include "core/calendar_day.h"
#include "core/player_extras.h"
#include "save_store_fixture.h"

namespace {

class PlayerExtrasTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        PlayerExtras::ResetShared();
    }
    void TearDown() override {
        PlayerExtras::ResetShared();
        SaveStoreTest::TearDown();
    }
    std::string ExtrasPath() const { return (folder / "Extras.json").string(); }
};

TEST_F(PlayerExtrasTest, WhatIsWrittenReadsBackWholeAndTheSaveFileIsNotTouched) {
    PlayerExtras& extras = PlayerExtras::Shared();
    extras.daily.lastDay = *CalendarDay::Parse("2026-12-24");
    extras.daily.step = 3;
    extras.daily.unpaid = DailyClaims::Unpaid{200, 1500, ""};
    // Two battles, one won, best score 41: the lower 37 must not replace it, which gives {2, 1,
    // 41} below.
    extras.looks.CountBattle("CasualLook", true, 41);
    extras.looks.CountBattle("CasualLook", false, 37);
    extras.colours["lehnga/dress_03"] = "#e53950";
    ASSERT_TRUE(PlayerExtras::SaveShared());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    PlayerExtras::ResetShared();
    const PlayerExtras& read = PlayerExtras::Shared();
    EXPECT_EQ(read.daily, extras.daily);
    EXPECT_EQ(read.looks.Of("CasualLook"), (LookRecord{2, 1, 41}));
    EXPECT_EQ(read.looks.Of("MordranLook"), LookRecord{});
    EXPECT_EQ(read.colours.at("lehnga/dress_03"), "#e53950");
}

TEST_F(PlayerExtrasTest, ValuesThatDoNotFitAreSkippedAndTheFileIsKeptAside) {
    // February has no 30th, so the day is dropped, and the step goes with it: 3 is a fitting
    // number, yet it reads back as 0.
    WriteBytes(ExtrasPath(), R"({"daily": {"lastClaim": "2026-02-30", "step": 3},
        "looks": {"CasualLook": {"played": 2, "won": 9, "bestScore": "high"}, "SaveLook": 4},
        "colours": {"lehnga/dress_03": "red", "lehnga/dress_04": "#00ff00"}})");
    const PlayerExtras& read = PlayerExtras::Shared();
    EXPECT_FALSE(read.daily.lastDay.has_value());
    EXPECT_EQ(read.daily.step, 0);
    // More wins than battles cannot be: they are held to the battles.
    EXPECT_EQ(read.looks.Of("CasualLook"), (LookRecord{2, 2, 0}));
    EXPECT_EQ(read.colours.size(), 1u);
    EXPECT_EQ(read.colours.at("lehnga/dress_04"), "#00ff00");
    EXPECT_EQ(Warnings().size(), 5u);
    EXPECT_TRUE(std::filesystem::exists(ExtrasPath() + ".broken-1"));
}

TEST_F(PlayerExtrasTest, ABrokenFileIsKeptAsideAndPlayGoesOnFromNothing) {
    WriteBytes(ExtrasPath(), "{\"daily\": ");
    EXPECT_FALSE(PlayerExtras::Shared().daily.lastDay.has_value());
    EXPECT_TRUE(std::filesystem::exists(ExtrasPath() + ".broken-1"));
    EXPECT_TRUE(PlayerExtras::SaveShared());
    // The save above writes a new Extras.json, and must leave the bytes set aside alone.
    EXPECT_EQ(ReadBytes(ExtrasPath() + ".broken-1"), "{\"daily\": ");
}

TEST_F(PlayerExtrasTest, AnotherDataFolderIsAnotherPlayersFile) {
    PlayerExtras::Shared().looks.CountBattle("CasualLook", true, 30);
    ASSERT_TRUE(PlayerExtras::SaveShared());
    const auto other = testsupport::MakeTempFolder("dressup-extras");
    engine::Application::SetPersistentDataPath(other.string());
    // There is no ResetShared() between the changes of folder: Shared() itself has to follow the
    // data path, there and back.
    EXPECT_EQ(PlayerExtras::Shared().looks.Of("CasualLook"), LookRecord{});
    engine::Application::SetPersistentDataPath(folder.string());
    EXPECT_EQ(PlayerExtras::Shared().looks.Of("CasualLook").won, 1);
    std::filesystem::remove_all(other);
}

}  // namespace
