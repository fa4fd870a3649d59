/*
 * Builds the level selection screen by hand in a fixture scene, drives its button handlers and
 * checks the result in the widgets, in SaveData, in the save file and in the log. The tests set
 * the saved values first, then call AlreadyLoaded(), then LoadSelection(), because the screen
 * takes its first look from those values as it loads. After that the fixture's selection pointer
 * gives access to the component and, through it, to the widgets. Tests that wait for a scene
 * change or a delay advance the engine with Frames() or Run() and compare the active scene's name.
 */
#include "framework/nvo_level_selection.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "motion/bg_sound_controller.h"
#include "platform/files/log.h"

namespace {

using fwtest::Label;
using fwtest::Picture;
using fwtest::PressButton;
using fwtest::Sound;

// The settings a test picks for one special level. LoadSelection puts them behind a button pointer
// when it fills specialLevelProps.
struct SpecialConfig {
    bool isLocked;
    UnlockType unlockType;
    int unlockCoins;
};

// The first level is offered unlocked and the other two are for sale. The prices differ, so a
// price read from a label or taken from the balance tells which of the two levels was meant.
const std::vector<SpecialConfig> kSpecials = {
    {false, UnlockType::none, 0}, {true, UnlockType::withCoins, 300}, {true, UnlockType::withCoins, 700}};

// Owns the construction of the screen and the short accessors the tests read it with. The
// accessors walk the objects by child index or by name path, so they depend on the order and the
// names used in LoadSelection.
class LevelSelectionTest : public fwtest::FrameworkTest {
protected:
    // Creates the whole screen inside the callback given to LoadFixture. The level count and the
    // special levels are captured by value, so the callback does not depend on the arguments
    // staying alive. A test may call this again, and selection then points at the new component;
    // button references taken before belong to the earlier load.
    void LoadSelection(int normalLevels = 4, std::vector<SpecialConfig> specials = kSpecials) {
        LoadFixture([this, normalLevels, specials](engine::Scene& s) {
            auto& root = s.CreateObject("LevelSelection");
            selection = &root.AddComponent<NVO_LevelSelection>();
            selection->PreviousScene = Scenes::MyPlayerSelection;
            selection->NextScene = Scenes::MyGamePlay;
            LevelSelection_Sounds& sounds = selection->soundProps;
            sounds.bgMusic = &Sound(root, "bgMusic");
            sounds.defaultBtnSFX = &Sound(root, "defaultBtnSFX");
            sounds.nextBtnSFX = &Sound(root, "nextBtnSFX");
            sounds.backBtnSFX = &Sound(root, "backBtnSFX");
            sounds.selectionBtnSFX = &Sound(root, "selectionBtnSFX");
            sounds.buyingBtnSFX = &Sound(root, "buyingBtnSFX");
            LevelSelectionUI& ui = selection->levelSelectionUI;
            ui.defaultImage = "framework/level_open";
            ui.lockedImage = "framework/level_locked";
            ui.normalLevelPanel = &root.AddChild("normalLevelPanel");
            ui.specialLevelPanel = &root.AddChild("specialLevelPanel");
            // Hidden at first, so the screen begins on the normal levels and SpecialEvents has a
            // panel to bring up.
            ui.specialLevelPanel->SetActive(false);
            ui.eventsBtn = &root.AddChild("eventsBtn");
            ui.levelsBtn = &root.AddChild("levelsBtn");
            // The balance sits under an object of its own, which a test can hide through the
            // label's parent without touching the rest of the screen.
            auto& coinDisplay = root.AddChild("coinDisplay");
            ui.totalCoins = &Label(coinDisplay, "totalCoins");
            for (int i = 0; i < normalLevels; ++i) {
                auto& button = PressButton(*ui.normalLevelPanel, "normalLevelProps" + std::to_string(i) + ".gamelLevel");
                // Has to be the first child of the button, because number() takes child 0.
                Label(button.gameObject(), "number");
                selection->normalLevelProps.push_back({&button});
            }
            for (std::size_t i = 0; i < specials.size(); ++i) {
                auto& button = PressButton(*ui.specialLevelPanel, "specialLevelProps" + std::to_string(i) + ".gamelLevel");
                // The nesting is button, lock, coinTag, price, each as child 0 of the one before.
                // price() follows exactly these steps, so adding another child in front of one of
                // them would make it read the wrong object.
                auto& lock = button.gameObject().AddChild("lock");
                Label(lock.AddChild("coinTag"), "price");
                selection->specialLevelProps.push_back(
                    {&button, specials[i].isLocked, specials[i].unlockType, specials[i].unlockCoins});
            }
            auto& unlock = root.AddChild("unlockPanel");
            unlock.SetActive(false);
            // The names window, PurchaseWithCoins and price form the path that unlockPanelPrice()
            // looks up. Renaming one of them here breaks that lookup.
            auto& window = unlock.AddChild("window");
            Label(window, "title");
            Label(PressButton(window, "PurchaseWithCoins").gameObject(), "price");
            ui.notEnoughCoins = &Label(window, "notEnoughCoins");
            ui.unlockPanel = &unlock;
            ui.loadingPanel = &root.AddChild("loadingPanel");
            // Starts hidden so that a test can tell that PlayLevel is what shows it.
            ui.loadingPanel->SetActive(false);
            ui.loadProgressText = &Label(*ui.loadingPanel, "loadProgressText");
            ui.barFill = &Picture(*ui.loadingPanel, "barFill");
            ui.barFill->SetFillAmount(0.0f);
        });
    }
    // The index counts from zero and is not checked, so it must stay below the number of levels
    // passed to LoadSelection.
    engine::Button& normal(int i) { return *selection->normalLevelProps[static_cast<std::size_t>(i)].gamelLevel; }
    engine::Button& special(int i) { return *selection->specialLevelProps[static_cast<std::size_t>(i)].gamelLevel; }
    static std::string picture(const engine::Button& b) { return b.gameObject().GetComponent<engine::Image>()->sprite.name; }
    static engine::Text& number(const engine::Button& b) { return *b.gameObject().GetChild(0)->GetComponent<engine::Text>(); }
    static engine::GameObject& lock(const engine::Button& b) { return *b.gameObject().GetChild(0); }
    // Goes from the lock to its coinTag and from there to the label, so it works for special
    // levels and not for normal ones, whose first child is the number.
    static std::string price(const engine::Button& b) {
        return lock(b).GetChild(0)->GetChild(0)->GetComponent<engine::Text>()->text;
    }
    std::string unlockPanelPrice() {
        return selection->levelSelectionUI.unlockPanel->Find("window/PurchaseWithCoins/price")->GetComponent<engine::Text>()->text;
    }

    // Not owned here. It is null until LoadSelection runs and then points at a component of the
    // fixture scene, so it must not be used once another scene has replaced that one.
    NVO_LevelSelection* selection = nullptr;
};

TEST_F(LevelSelectionTest, NormalLevelsOpenUpToTheUnlockedCount) {
    // With four levels on the screen, 1 opens the first alone, 3 leaves the last one closed, and 9
    // is more than there are, which must simply open all four.
    for (int unlocked : {1, 3, 9}) {
        SaveData::Instance().LevelsUnlocked = unlocked;
        AlreadyLoaded();
        LoadSelection(4);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("unlocked " + std::to_string(unlocked) + ", level " + std::to_string(i));
            // LevelsUnlocked is a count while i starts at zero. With 3 unlocked, indexes 0, 1 and
            // 2 are open and index 3 is locked.
            const bool open = i < unlocked;
            EXPECT_EQ(number(normal(i)).text, std::to_string(i + 1));
            EXPECT_EQ(normal(i).interactable, open);
            EXPECT_EQ(number(normal(i)).enabled(), open);
            EXPECT_EQ(picture(normal(i)), open ? "framework/level_open" : "framework/level_locked");
        }
    }
}

TEST_F(LevelSelectionTest, AFirstSpecialLevelOfferedUnlockedIsRecordedAndSavedOnce) {
    AlreadyLoaded();
    LoadSelection();
    // The load itself raises the count, because the first special level is configured as unlocked.
    // No button has been pressed yet.
    EXPECT_EQ(SaveData::Instance().EventsUnlocked, 1);
    ASSERT_TRUE(SaveFileExists());
    EXPECT_EQ(SavedFile()["EventsUnlocked"], 1);
    EXPECT_TRUE(special(0).interactable);
    EXPECT_EQ(picture(special(0)), "framework/level_open");
    EXPECT_FALSE(lock(special(0)).activeSelf());
    EXPECT_FALSE(special(1).interactable);
    EXPECT_EQ(picture(special(1)), "framework/level_locked");
    EXPECT_EQ(price(special(1)), "300");
    EXPECT_EQ(price(special(2)), "700");

    // The next visit finds the count set and does not save for it again.
    std::filesystem::remove(SavePath());
    LoadSelection();
    EXPECT_EQ(SaveData::Instance().EventsUnlocked, 1);
    // The file was removed before this second load, so finding one here would mean that the screen
    // had saved again.
    EXPECT_FALSE(SaveFileExists());
    EXPECT_TRUE(lock(special(1)).activeSelf());
}

TEST_F(LevelSelectionTest, AFirstSpecialLevelOfferedLockedStaysLockedAndNothingIsSaved) {
    AlreadyLoaded();
    // Both levels are locked, but the first can be bought for 100 and the second has no way to be
    // unlocked. The pair separates being locked from showing the lock object.
    LoadSelection(2, {{true, UnlockType::withCoins, 100}, {true, UnlockType::none, 0}});
    EXPECT_EQ(SaveData::Instance().EventsUnlocked, 0);
    EXPECT_FALSE(SaveFileExists());
    EXPECT_FALSE(special(0).interactable);
    EXPECT_TRUE(lock(special(0)).activeSelf());
    // A locked level that cannot be bought shows no lock.
    EXPECT_FALSE(lock(special(1)).activeSelf());
}

TEST_F(LevelSelectionTest, BuyingAnyLockedLevelOpensTheNextOneInOrderAndSavesAtOnce) {
    AlreadyLoaded();
    LoadSelection();
    // Asks for the last level, index 2, while index 1 is still locked as well. The panel shows and
    // charges the price of the requested level, yet the purchase raises a count, so the level that
    // opens is index 1.
    selection->UnlockBtn(2);
    EXPECT_TRUE(selection->levelSelectionUI.unlockPanel->activeSelf());
    EXPECT_EQ(unlockPanelPrice(), "700");
    selection->PurchaseWithCoins();
    const SaveData& save = SaveData::Instance();
    // The 700 of the requested level is taken, not the 300 of the one that opens: 2000 - 700 =
    // 1300.
    EXPECT_EQ(save.Coins, 1300);
    // The load had already counted the free first level, so one purchase brings the count from 1
    // to 2.
    EXPECT_EQ(save.EventsUnlocked, 2);
    EXPECT_TRUE(special(1).interactable);
    EXPECT_FALSE(special(2).interactable);
    EXPECT_FALSE(selection->levelSelectionUI.unlockPanel->activeSelf());
    EXPECT_EQ(selection->levelSelectionUI.totalCoins->text, "1300");
    // A player who leaves the game right after paying keeps the level.
    const auto file = SavedFile();
    EXPECT_EQ(file["Coins"], 1300);
    EXPECT_EQ(file["EventsUnlocked"], 2);
}

TEST_F(LevelSelectionTest, ExactlyThePriceIsEnoughAndOneCoinLessIsNot) {
    // Both sides of the price of level 1, which is 300. With 300 coins the purchase goes through
    // and leaves 0; with 299 nothing is taken and the panel stays open with its notice.
    for (const auto& [coins, bought] : std::vector<std::pair<int, bool>>{{300, true}, {299, false}}) {
        // The first round spends coins and raises the count in the shared SaveData, so the second
        // round needs the creation values back before its own balance is set.
        SaveData::Instance().ResetToCreationValues();
        SaveData::Instance().Coins = coins;
        AlreadyLoaded();
        LoadSelection();
        selection->UnlockBtn(1);
        selection->PurchaseWithCoins();
        SCOPED_TRACE(coins);
        const SaveData& save = SaveData::Instance();
        EXPECT_EQ(save.Coins, bought ? 0 : coins);
        EXPECT_EQ(save.EventsUnlocked, bought ? 2 : 1);
        EXPECT_EQ(selection->levelSelectionUI.notEnoughCoins->enabled(), !bought);
        EXPECT_EQ(selection->levelSelectionUI.unlockPanel->activeSelf(), !bought);
        EXPECT_EQ(Logged("Not Enough Coins", engine::LogLevel::Info), !bought);
    }
}

TEST_F(LevelSelectionTest, ReopeningTheUnlockPanelClearsTheNotice) {
    // Less than either price, so the purchase is refused and the notice comes on.
    SaveData::Instance().Coins = 10;
    AlreadyLoaded();
    LoadSelection();
    selection->UnlockBtn(1);
    selection->PurchaseWithCoins();
    ASSERT_TRUE(selection->levelSelectionUI.notEnoughCoins->enabled());
    selection->CancleBtn();
    EXPECT_FALSE(selection->levelSelectionUI.unlockPanel->activeSelf());
    // A different level is opened this time. The notice must not carry over from the refused
    // purchase of level 1.
    selection->UnlockBtn(2);
    EXPECT_FALSE(selection->levelSelectionUI.notEnoughCoins->enabled());
}

TEST_F(LevelSelectionTest, PickingALevelTintsItAndPlayHandsItToTheGameplay) {
    SaveData::Instance().LevelsUnlocked = 3;
    AlreadyLoaded();
    LoadSelection();
    // With three levels unlocked, index 2 is the last one that accepts a click. Index 3 is refused
    // further down, where Click() returns false.
    ASSERT_TRUE(normal(2).Click());
    EXPECT_EQ(selection->selectedLevel, 2);
    EXPECT_EQ(normal(2).gameObject().GetComponent<engine::Image>()->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(normal(0).gameObject().GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_FALSE(normal(3).Click());
    // The pick lives in the screen's own selectedLevel until this call copies it to the
    // GameManager.
    selection->PlayLevel();
    EXPECT_EQ(GameManager::Instance().selectedLevel, 2);
}

TEST_F(LevelSelectionTest, PlayWithoutAPickStartsTheFirstLevel) {
    // A leftover value from an earlier game. PlayLevel has to overwrite it with 0 when nothing was
    // picked, otherwise the old level would start again.
    GameManager::Instance().selectedLevel = 4;
    AlreadyLoaded();
    LoadSelection();
    selection->PlayLevel();
    EXPECT_EQ(GameManager::Instance().selectedLevel, 0);
}

TEST_F(LevelSelectionTest, TheBackgroundLoadShowsWholePercentAndAFullBarAtNinetyPercent) {
    AlreadyLoaded();
    LoadSelection();
    fwtest::LoadProbe probe;
    probe.label = selection->levelSelectionUI.loadProgressText;
    probe.bar = selection->levelSelectionUI.barFill;
    // The probe is a local object registered with the engine by address, so it has to be removed
    // again before the test returns.
    engine::Engine::Get().AddSystem(&probe);
    selection->PlayLevel();
    EXPECT_TRUE(selection->levelSelectionUI.loadingPanel->activeSelf());
    // What the player sees: the screen as it stands at the end of a frame that kept it.
    bool fullDrawn = false;
    // Ends as soon as the scene changes, with ten frames as the limit if it never does. The scene
    // is checked again after the frame because that frame may have made the switch, and selection
    // belongs to the fixture scene.
    for (int frame = 0; frame < 10 && ActiveScene() == "Fixture"; ++frame) {
        Frames(1);
        if (ActiveScene() == "Fixture")
            fullDrawn = fullDrawn || (selection->levelSelectionUI.loadProgressText->text == "100%" &&
                                      selection->levelSelectionUI.barFill->fillAmount() == 1.0f);
    }
    engine::Engine::Get().RemoveSystem(&probe);
    EXPECT_EQ(ActiveScene(), "MyGamePlay");
    EXPECT_TRUE(probe.Saw("22%"));
    EXPECT_TRUE(probe.Saw("45%"));
    EXPECT_TRUE(probe.Saw("67%"));
    // An ASSERT, because the search for "100%" below relies on finding an entry before its offset
    // is used.
    ASSERT_EQ(probe.texts.back(), "100%");
    EXPECT_TRUE(fullDrawn);
    // The bar follows the text: as full as the percent says, and full from "100%" on.
    const auto full = std::find(probe.texts.begin(), probe.texts.end(), "100%") - probe.texts.begin();
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(probe.fills.size()); ++i) {
        const std::string& text = probe.texts[static_cast<std::size_t>(i)];
        // std::stof stops at the percent sign, so "45%" becomes 45 and then 0.45. An empty label
        // counts as an empty bar.
        const float shown = i >= full ? 1.0f : text.empty() ? 0.0f : std::stof(text) / 100.0f;
        // The text holds whole percents while the bar may lie between two of them, so the
        // tolerance is slightly more than one percent: for "22%" a fill from 0.209 to 0.231
        // passes.
        EXPECT_NEAR(probe.fills[static_cast<std::size_t>(i)], shown, 0.011f) << i << ": " << text;
    }
}

TEST_F(LevelSelectionTest, TheLoadingSequenceWaitsThreeSecondsBeforeTheLoad) {
    AlreadyLoaded();
    LoadSelection();
    selection->LoadingSequence = true;
    selection->PlayLevel();
    // Just short of the three seconds. The label is still empty, so the load has not begun to
    // report progress.
    Run(2.9);
    EXPECT_EQ(ActiveScene(), "Fixture");
    EXPECT_EQ(selection->levelSelectionUI.loadProgressText->text, "");
    // Brings the total to 3.1 seconds, past the wait. The frames after it give the load time to
    // finish and switch scenes.
    Run(0.2);
    Frames(6);
    EXPECT_EQ(ActiveScene(), "MyGamePlay");
}

TEST_F(LevelSelectionTest, BackLoadsThePreviousSceneAtOnce) {
    AlreadyLoaded();
    LoadSelection();
    selection->BackBtn();
    // One frame is enough, as going back has neither the waiting time nor the gradual load of
    // PlayLevel.
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MyPlayerSelection");
}

TEST_F(LevelSelectionTest, AnEmptyPurseShowsThreeZerosAtStartButItsNumberOnTheSpecialPanel) {
    SaveData::Instance().Coins = 0;
    AlreadyLoaded();
    LoadSelection();
    EXPECT_EQ(selection->levelSelectionUI.totalCoins->text, "000");
    // Hides coinDisplay, so that the check below proves that SpecialEvents switches it on again.
    selection->levelSelectionUI.totalCoins->gameObject().parent()->SetActive(false);
    selection->SpecialEvents();
    EXPECT_EQ(selection->levelSelectionUI.totalCoins->text, "0");
    EXPECT_TRUE(selection->levelSelectionUI.totalCoins->gameObject().parent()->activeSelf());
    EXPECT_TRUE(selection->levelSelectionUI.specialLevelPanel->activeSelf());
    EXPECT_FALSE(selection->levelSelectionUI.normalLevelPanel->activeSelf());
    EXPECT_TRUE(selection->levelSelectionUI.levelsBtn->activeSelf());
    EXPECT_FALSE(selection->levelSelectionUI.eventsBtn->activeSelf());
    selection->NormalLevels();
    EXPECT_FALSE(selection->levelSelectionUI.specialLevelPanel->activeSelf());
    EXPECT_TRUE(selection->levelSelectionUI.eventsBtn->activeSelf());
}

TEST_F(LevelSelectionTest, SettingsSwitchOffMusicAndButtonSounds) {
    SaveData::Instance().isMusic = false;
    SaveData::Instance().isSound = false;
    AlreadyLoaded();
    LoadSelection();
    EXPECT_FALSE(selection->soundProps.bgMusic->enabled());
    EXPECT_FALSE(selection->soundProps.buyingBtnSFX->enabled());
    EXPECT_FALSE(selection->soundProps.defaultBtnSFX->enabled());
    // Runs a button handler with the sound switched off; the play count of the default button
    // sound has to stay at zero.
    selection->NormalLevels();
    EXPECT_EQ(PlaysOf("defaultBtnSFX"), 0);
}

TEST_F(LevelSelectionTest, SoundsInitializationKeepsTheMusicForTheNextScene) {
    AlreadyLoaded();
    LoadSelection();
    selection->soundProps.sameBGMInNextScene = true;
    selection->soundProps.bgMusic->gameObject().tag = "BgMusic";
    // Called by hand after the flag and the tag are set, since both are changed once the screen
    // has loaded. The screen's own source is the single tagged object, so one reference is found
    // and the music plays.
    selection->SoundsInitialization();
    EXPECT_EQ(selection->bgMusicReferences.size(), 1u);
    EXPECT_TRUE(selection->soundProps.bgMusic->isPlaying());
    EXPECT_NE(selection->soundProps.bgMusic->gameObject().GetComponent<BgSoundController>(), nullptr);
}

TEST_F(LevelSelectionTest, SoundsInitializationLeavesCarriedMusicAloneAndReportsAMissingSource) {
    AlreadyLoaded();
    LoadSelection();
    selection->soundProps.bgMusic->gameObject().tag = "BgMusic";
    // Stands for music brought along from another scene. With two tagged objects the screen's own
    // source must stay silent, or two tracks would play together.
    Object("CarriedMusic").tag = "BgMusic";
    selection->SoundsInitialization();
    EXPECT_EQ(selection->bgMusicReferences.size(), 2u);
    EXPECT_FALSE(selection->soundProps.bgMusic->isPlaying());

    selection->soundProps.bgMusic = nullptr;
    engine::Destroy(engine::Engine::Get().activeScene().Find("CarriedMusic"));
    // Lets the destruction take effect before the tagged objects are looked up again.
    Frames(1);
    selection->SoundsInitialization();
    EXPECT_TRUE(Logged("BgMusic reference is not assigned", engine::LogLevel::Info));
}

}  // namespace
