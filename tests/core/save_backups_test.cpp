#include <gtest/gtest.h>

#include <chrono>

#include "core/backups_panel.h"
#include "core/save_backups.h"
#include "platform/engine/engine.h"
#include "save_store_fixture.h"

namespace {
using namespace std::chrono;

class SaveBackupsTest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        SetDay(1);
    }
    void TearDown() override {
        SaveBackups::clock = system_clock::now;
        SaveStoreTest::TearDown();
    }

    // Noon of day `n` of December 2026, in the local time the copies are dated by.
    static void SetDay(int n) {
        std::tm t{};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 11;
        t.tm_mday = n;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        const auto at = system_clock::from_time_t(std::mktime(&t));
        SaveBackups::clock = [at] { return at; };
    }
    static std::string Date(int n) { return std::string("2026-12-") + (n < 10 ? "0" : "") + std::to_string(n); }

    // A start of the game on day `day` with `coins` in the save.
    void StartWith(int day, int coins) {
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
    for (int day = 2; day <= 7; ++day) StartWith(day, 100 * day);
    const auto list = SaveBackups::List();
    ASSERT_EQ(list.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)].date, Date(7 - i));
        EXPECT_EQ(list[static_cast<std::size_t>(i)].coins, 100 * (7 - i));
        EXPECT_FALSE(list[static_cast<std::size_t>(i)].damaged);
    }
    StartWith(7, 9999);
    EXPECT_EQ(SaveBackups::List().front().coins, 700);
}

TEST_F(SaveBackupsTest, AnUnreadableSaveIsNotBackedUp) {
    WriteBytes(SavePath(), "{ not json");
    NVO_SaveLoad::LoadProgress();
    EXPECT_TRUE(SaveBackups::List().empty());
}

TEST_F(SaveBackupsTest, ABackupRestoredAfterTheSaveWasDamagedIsTheRecordBackedUp) {
    WriteBytes(SavePath(), Golden());
    NVO_SaveLoad::LoadProgress();
    const std::string backedUp = ReadBytes(SavePath());
    const auto made = SaveBackups::List();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].coins, 1234);
    EXPECT_EQ(made[0].openLooks, std::vector<int>{0});
    EXPECT_EQ(SaveBackups::Describe(made[0]), Date(1) + " \xC2\xB7 1234 coins \xC2\xB7 Casual");

    // The next start finds the save damaged and goes on from a fresh record.
    SetDay(2);
    WriteBytes(SavePath(), "{\"Coins\": 5, \"Players\": [tor");
    SaveData::Instance().ResetToCreationValues();
    NVO_SaveLoad::LoadProgress();
    SaveData::Instance().Coins = 77;
    NVO_SaveLoad::SaveProgress();
    ASSERT_EQ(SaveBackups::List().size(), 1u);

    ASSERT_TRUE(SaveBackups::Restore(made[0].path));
    EXPECT_EQ(ReadBytes(SavePath()), backedUp);
    EXPECT_EQ(NVO_SaveLoad::PrepareSaveText(), backedUp);
    EXPECT_EQ(SaveData::Instance().Coins, 1234);
    EXPECT_EQ(SaveData::Instance().ProfileName, "Asha");
}

TEST_F(SaveBackupsTest, OpenLooksAreDescribedAsTheLookSelectionShowsThem) {
    struct Case {
        const char* modes;  // the save's ModeProps, or none
        const char* looks;
    };
    const Case cases[] = {
        {nullptr, "Casual"},  // a fresh save: the look selection opens the casual look by default
        {"[]", "Casual"},
        {R"([{"isLocked": false}, {"isLocked": false}])", "Casual, Saree"},
        {R"([{"isLocked": true}])", "no looks open"},
        {R"([{"isLocked": false}, {"isLocked": true}, {"isLocked": true}, {"isLocked": false}])", "Casual, Modern"},
    };
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes ? c.modes : "none");
        SetDay(++day);
        SaveData::Instance().ResetToCreationValues();
        WriteBytes(SavePath(), std::string(R"({"Coins": 10)") + (c.modes ? std::string(R"(, "ModeProps": )") + c.modes : "") + "}");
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
    WriteBytes(list[0].path, "[1, 2");
    const auto now = SaveBackups::List();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_TRUE(now[0].damaged);
    EXPECT_EQ(SaveBackups::Describe(now[0]), Date(2) + " \xC2\xB7 damaged");
    EXPECT_FALSE(now[1].damaged);

    SaveData::Instance().Coins = 55;
    NVO_SaveLoad::SaveProgress();
    const std::string before = ReadBytes(SavePath());
    EXPECT_FALSE(SaveBackups::Restore(now[0].path));
    EXPECT_EQ(SaveData::Instance().Coins, 55);
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_FALSE(Warnings().empty());
}

class BackupsPanelTest : public SaveBackupsTest {
protected:
    void SetUp() override {
        SaveBackupsTest::SetUp();
        engine::Engine::Get().Reset();
        auto& root = engine::Engine::Get().NewScene().CreateObject("Backups");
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
    panel->gameObject().SetActive(false);

    StartWith(1, 300);
    StartWith(2, 400);
    WriteBytes(SaveBackups::List()[0].path, "garbage");
    SaveData::Instance().Coins = 10;
    Open();
    EXPECT_FALSE(panel->emptyText->gameObject().activeSelf());
    EXPECT_EQ(panel->rows[0].label->text, Date(2) + " \xC2\xB7 damaged");
    EXPECT_FALSE(panel->rows[0].restoreBtn->activeSelf());
    EXPECT_TRUE(panel->rows[1].restoreBtn->activeSelf());
    EXPECT_FALSE(panel->rows[2].row->activeSelf());

    panel->AskRestore(0);  // damaged: nothing is asked
    EXPECT_FALSE(panel->confirmPanel->activeSelf());
    panel->AskRestore(1);
    EXPECT_TRUE(panel->confirmPanel->activeSelf());
    EXPECT_NE(panel->confirmText->text.find("300 coins"), std::string::npos);
    panel->CancelRestore();
    EXPECT_FALSE(panel->confirmPanel->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, 10);

    panel->AskRestore(1);
    panel->ConfirmRestore();
    EXPECT_EQ(SaveData::Instance().Coins, 300);
    EXPECT_EQ(engine::Json::parse(ReadBytes(SavePath()))["Coins"], 300);
    EXPECT_EQ(restored, 1);
}

}  // namespace
