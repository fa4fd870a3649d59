/*
 * Exercises the player selection screen: merging configured players with saved ones, stepping
 * through them, buying a locked one and leaving for another scene. LoadSelection builds the screen
 * with its references wired by hand, and the tests call the button handlers directly. SaveData and
 * GameManager outlive a scene, so a second LoadSelection in one test acts as a later visit on the
 * same save. Coins and profile values are therefore set before the load whose labels show them.
 */
#include "framework/nvo_player_selection.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"

namespace {

using fwtest::Label;
using fwtest::Picture;
using fwtest::PressButton;
using fwtest::Sound;

// Derives the other stats from health so that each differs: 80 gives damage 40 and range 20. The
// halving is integer division, so an odd health drops its remainder. A locked player is unlocked
// with coins at the given price.
PlayerProperties Configured(const std::string& name, int health, bool locked = false, int price = 0) {
    PlayerProperties p;
    p.playerName = name;
    p.playerHealth = health;
    p.playerDamage = health / 2;
    p.playerRange = 100 - health;
    p.isLocked = locked;
    p.unlockType = locked ? UnlockType::withCoins : UnlockType::none;
    p.unlockCoins = price;
    return p;
}

// Two open players and one locked at 1500 coins. This is LoadSelection's default list, so tests
// that vary it change a copy.
const std::vector<PlayerProperties> kThree = {Configured("Aria", 80), Configured("Kai", 60),
                                              Configured("Zara", 90, true, 1500)};

class PlayerSelectionTest : public fwtest::FrameworkTest {
protected:
    // The list is taken and captured by value, so the scene builder owns its copy and a caller may
    // pass a temporary.
    void LoadSelection(std::vector<PlayerProperties> players = kThree) {
        LoadFixture([this, players](engine::Scene& s) {
            auto& root = s.CreateObject("PlayerSelection");
            selection = &root.AddComponent<NVO_PlayerSelection>();
            selection->PreviousScene = Scenes::MyMainMenu;
            selection->NextScene = Scenes::MyLevelSelection;
            selection->playerAvatars = {"framework/avatar_0", "framework/avatar_1"};
            PlayerSelection_Sounds& sounds = selection->soundProps;
            sounds.bgMusic = &Sound(root, "bgMusic");
            sounds.defaultBtnSFX = &Sound(root, "defaultBtnSFX");
            sounds.nextBtnSFX = &Sound(root, "nextBtnSFX");
            sounds.backBtnSFX = &Sound(root, "backBtnSFX");
            sounds.selectionBtnSFX = &Sound(root, "selectionBtnSFX");
            sounds.purchasingSFX = &Sound(root, "purchasingSFX");
            PlayerSelectionUI& ui = selection->uIElements;
            ui.buyBtn = &PressButton(root, "buyBtn");
            ui.nextBtn = &PressButton(root, "nextBtn");
            ui.rightBtn = &root.AddChild("rightBtn");
            ui.leftBtn = &root.AddChild("leftBtn");
            ui.profileImg = &Picture(root, "profileImg");
            ui.profileName = &Label(root, "profileName");
            ui.totalCoins = &Label(root, "totalCoins");
            ui.buyingCoinSlot = &Picture(root, "buyingCoinSlot");
            // The price text has to be the slot's first child, because it is looked up by position
            // and not through a field of its own.
            Label(ui.buyingCoinSlot->gameObject(), "price");
            ui.buyingPopup = &root.AddChild("buyingPopup");
            // The popup, the notice and the loading panel begin hidden, so a test that later finds
            // one showing knows the screen opened it.
            ui.buyingPopup->SetActive(false);
            ui.requiredCoins = &Label(*ui.buyingPopup, "requiredCoins");
            ui.notEnoughCoins = &Label(*ui.buyingPopup, "notEnoughCoins");
            ui.notEnoughCoins->SetEnabled(false);
            ui.loadingPanel = &root.AddChild("loadingPanel");
            ui.loadingPanel->SetActive(false);
            ui.loadProgressText = &Label(*ui.loadingPanel, "loadProgressText");
            ui.loadingFillBar = &Picture(*ui.loadingPanel, "loadingFillBar");
            selection->playerStats.healthFill = &Picture(root, "healthFill");
            selection->playerStats.damageFill = &Picture(root, "damageFill");
            selection->playerStats.rangeFill = &Picture(root, "rangeFill");
            for (std::size_t i = 0; i < players.size(); ++i) {
                PlayerProperties p = players[i];
                // The object belongs to the scene being built, so it is attached here to a copy of
                // the configured player and is new on each load.
                p.playerObject = &root.AddChild("playerProps" + std::to_string(i) + ".playerObject");
                selection->playerProps.push_back(p);
            }
        });
    }
    // Dereferences the Players pointer without a check, so call it only after a load has filled
    // the list.
    const PlayerList& saved() const { return *SaveData::Instance().Players; }
    bool shownPlayer(int i) const { return selection->playerProps[static_cast<std::size_t>(i)].playerObject->activeSelf(); }
    bool buyShown() const { return selection->uIElements.buyBtn->gameObject().activeSelf(); }
    bool nextShown() const { return selection->uIElements.nextBtn->gameObject().activeSelf(); }

    NVO_PlayerSelection* selection = nullptr;
};

TEST_F(PlayerSelectionTest, AFirstRunSavesTheConfiguredPlayers) {
    LoadSelection();
    ASSERT_EQ(saved().size(), 3u);
    EXPECT_EQ(saved()[0].playerName, "Aria");
    EXPECT_EQ(saved()[1].playerHealth, 60);
    EXPECT_EQ(saved()[1].playerDamage, 30);
    EXPECT_EQ(saved()[1].playerRange, 40);
    EXPECT_FALSE(saved()[1].isLocked);
    EXPECT_TRUE(saved()[2].isLocked);
    const auto file = SavedFile();
    ASSERT_EQ(file["Players"].size(), 3u);
    EXPECT_EQ(file["Players"][2]["playerName"], "Zara");
    EXPECT_TRUE(selection->tempProps.empty());
}

TEST_F(PlayerSelectionTest, ALaterRunWithAFourthPlayerAppendsOnlyIt) {
    LoadSelection();
    auto four = kThree;
    // This entry does not set updateNow, so the new name must lose to the saved one.
    four[0].playerName = "Renamed";
    four.push_back(Configured("Ivo", 70, true, 900));
    LoadSelection(four);
    ASSERT_EQ(saved().size(), 4u);
    EXPECT_EQ(saved()[0].playerName, "Aria");
    EXPECT_EQ(saved()[3].playerName, "Ivo");
    EXPECT_TRUE(saved()[3].isLocked);
    // One entry for each player saved before, three here; a first run leaves the list empty.
    EXPECT_EQ(selection->tempProps.size(), 3u);
    // The saved name is the one shown, not the configured one.
    EXPECT_EQ(selection->playerProps[0].playerName, "Aria");
}

TEST_F(PlayerSelectionTest, UpdateNowRefreshesNameAndStatsButNeverTheLock) {
    LoadSelection();
    SaveData::Instance().Players->at(2).isLocked = false;  // bought
    // The first pass has as many configured players as saved ones, the second has one more. The
    // refresh has to work both when the list keeps its length and when it grows.
    for (bool fewerSaved : {false, true}) {
        auto players = kThree;
        players[2].playerName = "Zara II";
        players[2].playerHealth = 95;
        // The copy still says locked, as kThree does. Only the name and stats may come from the
        // configuration, while the lock stays as saved, or a bought player would be lost.
        players[2].updateNow = true;
        if (fewerSaved) players.push_back(Configured("Ivo", 70));
        LoadSelection(players);
        SCOPED_TRACE(fewerSaved);
        EXPECT_EQ(saved()[2].playerName, "Zara II");
        EXPECT_EQ(saved()[2].playerHealth, 95);
        EXPECT_FALSE(saved()[2].isLocked);
        EXPECT_FALSE(selection->playerProps[2].isLocked);
    }
}

TEST_F(PlayerSelectionTest, StartShowsTheFirstPlayerAndTheProfile) {
    SaveData::Instance().ProfileName = "MIRA";
    SaveData::Instance().SelectedAvatar = 1;
    LoadSelection();
    EXPECT_TRUE(shownPlayer(0));
    EXPECT_FALSE(shownPlayer(1));
    EXPECT_FALSE(selection->uIElements.leftBtn->activeSelf());
    // A bar shows the stat as a share of 100: health 80 fills 0.8, and range 100 - 80 = 20 fills
    // 0.2.
    EXPECT_FLOAT_EQ(selection->playerStats.healthFill->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(selection->playerStats.rangeFill->fillAmount(), 0.2f);
    EXPECT_TRUE(nextShown());
    EXPECT_FALSE(buyShown());
    EXPECT_EQ(selection->uIElements.profileName->text, "MIRA");
    EXPECT_EQ(selection->uIElements.profileImg->sprite.name, "framework/avatar_1");
    EXPECT_EQ(selection->uIElements.totalCoins->text, "2000");
}

// With three players the counter runs from 0 to 2, and a step past either end leaves it where it
// is. The arrow that would lead outside the range is hidden.
TEST_F(PlayerSelectionTest, StepsStopAtBothEnds) {
    LoadSelection();
    selection->RightSeletionBtn();
    EXPECT_TRUE(selection->uIElements.leftBtn->activeSelf());
    EXPECT_TRUE(selection->uIElements.rightBtn->activeSelf());
    selection->RightSeletionBtn();
    EXPECT_EQ(selection->playerCounter, 2);
    EXPECT_FALSE(selection->uIElements.rightBtn->activeSelf());
    EXPECT_TRUE(shownPlayer(2));
    EXPECT_FALSE(shownPlayer(1));
    // Player 2 is locked, so the buy button and the price take the place of the next button.
    EXPECT_TRUE(buyShown());
    EXPECT_FALSE(nextShown());
    EXPECT_TRUE(selection->uIElements.buyingCoinSlot->gameObject().activeSelf());
    EXPECT_EQ(selection->uIElements.buyingCoinSlot->gameObject().GetChild(0)->GetComponent<engine::Text>()->text, "1500");
    selection->RightSeletionBtn();
    EXPECT_EQ(selection->playerCounter, 2);
    // The choice reaches GameManager on each step, without waiting for PlayLevel.
    EXPECT_EQ(GameManager::Instance().selectedPlayer, 2);
    // The third press moved nothing but still made its sound.
    EXPECT_EQ(PlaysOf("selectionBtnSFX"), 3);
    // From 2 the three steps give 1, 0 and 0 again.
    selection->LeftSelectionBtn();
    selection->LeftSelectionBtn();
    selection->LeftSelectionBtn();
    EXPECT_EQ(selection->playerCounter, 0);
    EXPECT_EQ(GameManager::Instance().selectedPlayer, 0);
    EXPECT_FALSE(selection->uIElements.leftBtn->activeSelf());
    EXPECT_TRUE(selection->uIElements.rightBtn->activeSelf());
}

// The boundary case of a purchase: 1500 coins against a price of 1500 is enough and leaves 0. The
// sale has to reach both the coins and the lock in the save file.
TEST_F(PlayerSelectionTest, BuyingWithExactlyThePriceLeavesNothingAndLasts) {
    SaveData::Instance().Coins = 1500;
    LoadSelection();
    // Jumps straight to the locked player, as BuyBtn and BuyWithCoins act on the one currently
    // shown.
    selection->ScrollSelect(2);
    selection->BuyBtn();
    EXPECT_TRUE(selection->uIElements.buyingPopup->activeSelf());
    EXPECT_EQ(selection->uIElements.requiredCoins->text, "1500");
    selection->BuyWithCoins();
    EXPECT_EQ(SaveData::Instance().Coins, 0);
    EXPECT_EQ(selection->uIElements.totalCoins->text, "0");
    EXPECT_FALSE(selection->uIElements.buyingPopup->activeSelf());
    EXPECT_TRUE(nextShown());
    EXPECT_FALSE(selection->uIElements.buyingCoinSlot->gameObject().activeSelf());
    EXPECT_EQ(PlaysOf("purchasingSFX"), 1);
    EXPECT_FALSE(SavedFile()["Players"][2]["isLocked"]);
    EXPECT_EQ(SavedFile()["Coins"], 0);
    // Next time the configuration still says locked, the save says bought.
    LoadSelection();
    // Zero coins read "000" when the screen starts but "0" straight after a purchase.
    EXPECT_EQ(selection->uIElements.totalCoins->text, "000");
    EXPECT_FALSE(selection->playerProps[2].isLocked);
}

TEST_F(PlayerSelectionTest, OneCoinShortShowsTheNoticeAndKeepsThePopupOpen) {
    SaveData::Instance().Coins = 1499;
    LoadSelection();
    selection->ScrollSelect(2);
    selection->BuyBtn();
    selection->BuyWithCoins();
    EXPECT_EQ(SaveData::Instance().Coins, 1499);
    EXPECT_TRUE(selection->uIElements.notEnoughCoins->enabled());
    EXPECT_TRUE(selection->uIElements.buyingPopup->activeSelf());
    EXPECT_TRUE(saved()[2].isLocked);
    selection->CancelPopup();
    // Cancelling also clears the notice, so the popup does not open with it the next time.
    EXPECT_FALSE(selection->uIElements.notEnoughCoins->enabled());
    EXPECT_FALSE(selection->uIElements.buyingPopup->activeSelf());
}

TEST_F(PlayerSelectionTest, PlayHandsOverThePlayerAndLoadsTheNextScene) {
    LoadSelection();
    selection->ScrollSelect(1);
    selection->PlayLevel();
    const GameManager& run = GameManager::Instance();
    EXPECT_EQ(run.SessionStatus, 1);
    EXPECT_EQ(run.selectedPlayer, 1);
    // The texture index follows the player index, so both are 1 here.
    EXPECT_EQ(run.selectedTexture, 1);
    EXPECT_TRUE(selection->uIElements.loadingPanel->activeSelf());
    EXPECT_EQ(PlaysOf("nextBtnSFX"), 1);
    // The load runs over several frames with the panel up. After two of them the bar stands at
    // 0.225, and the label writes that 22.5 percent as the whole number 22.
    Frames(2);
    EXPECT_EQ(selection->uIElements.loadProgressText->text, "22%");
    EXPECT_FLOAT_EQ(selection->uIElements.loadingFillBar->fillAmount(), 0.225f);
    // Six frames in all are enough for the load to finish and the scene to change.
    Frames(4);
    EXPECT_EQ(ActiveScene(), "MyLevelSelection");
}

TEST_F(PlayerSelectionTest, BackLoadsThePreviousScene) {
    LoadSelection();
    selection->BackBtn();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MyMainMenu");
    // The count is read after the scene with the audio source has been replaced, so it does not
    // depend on that object.
    EXPECT_EQ(PlaysOf("backBtnSFX"), 1);
}

}  // namespace
