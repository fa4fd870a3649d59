/*
 * Builds the main menu by hand in a fixture scene and checks what its start-up, its settings, the
 * player profile, the way into the next scene and the reset do to the widgets, to SaveData and to
 * the save file. Most tests that need particular saved values set them first, call AlreadyLoaded()
 * and then LoadMenu(); the tests without AlreadyLoaded() let the menu read the save file itself.
 * The handlers are then called directly on the menu pointer. SaveData is one shared object, so
 * loops over several cases reset it or overwrite the value in question before loading again.
 */
#include "framework/nvo_main_menu.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/engine/application.h"
#include "platform/widgets/input_field.h"
#include "platform/engine/time.h"

namespace {

using fwtest::Label;
using fwtest::Picture;
using fwtest::Sound;

// Holds the menu under test and its name field, both created anew by LoadMenu.
class MainMenuTest : public fwtest::FrameworkTest {
protected:
    // Creates the menu and the widgets it refers to inside the LoadFixture callback. Calling it
    // again in the same test repoints menu and nameField at the new objects.
    void LoadMenu() {
        LoadFixture([this](engine::Scene& s) {
            auto& root = s.CreateObject("Menu");
            menu = &root.AddComponent<NVO_MainMenu>();
            menu->playerAvatars = {"framework/avatar_0", "framework/avatar_1", "framework/avatar_2"};
            menu->NextScene = Scenes::MyLevelSelection;
            auto& music = Sound(root, "bgMusic");
            // Makes the scene start the music as it wakes, which is the one play that the music
            // test counts before it touches the settings.
            music.playOnAwake = true;
            menu->bgMusic = &music;
            menu->defaultBtn_SFX = &Sound(root, "defaultBtn_SFX");
            menu->playBtn_SFX = &Sound(root, "playBtn_SFX");
            Settings_Props& p = menu->settingsProps;
            // Pairs the address of each reference in settingsProps with an object name, so that
            // the loop below can create the object and store it through the pointer. A new pair of
            // setting objects needs its two entries here, or its references stay unset.
            const std::pair<engine::Ref<engine::GameObject>*, const char*> pairs[] = {
                {&p.soundOn, "soundOn"},           {&p.soundOff, "soundOff"},
                {&p.musicOn, "musicOn"},           {&p.musicOff, "musicOff"},
                {&p.vibrationOn, "vibrationOn"},   {&p.vibrationOff, "vibrationOff"},
                {&p.leftControlOn, "leftControlOn"}, {&p.leftControlOff, "leftControlOff"},
                {&p.rightControlOn, "rightControlOn"}, {&p.rightControlOff, "rightControlOff"}};
            for (const auto& [field, name] : pairs) *field = &root.AddChild(name);
            MainMenu_UI& ui = menu->menu_UI;
            ui.menuPanel = &root.AddChild("menuPanel");
            ui.profileImg = &Picture(*ui.menuPanel, "profileImg");
            ui.profileName = &Label(*ui.menuPanel, "profileName");
            ui.totalCoins = &Label(*ui.menuPanel, "totalCoins");
            // The button needs both components, because without saved players the menu turns off
            // the image and the interactable flag separately while the object stays active.
            auto& store = ui.menuPanel->AddChild("storeBtn");
            store.AddComponent<engine::Image>();
            store.AddComponent<engine::Button>();
            ui.storeBtn = &store;
            ui.profilePanel = &root.AddChild("profilePanel");
            ui.ReplaceableAvatar = &Picture(*ui.profilePanel, "ReplaceableAvatar");
            auto& field = ui.profilePanel->AddChild("NameField").AddComponent<engine::InputField>();
            ui.inputName = &Label(field.gameObject(), "inputName");
            // The input field and the menu share this label, so a name typed into the field is
            // what the menu finds in inputName.
            field.textComponent = ui.inputName;
            nameField = &field;
            ui.HelpScreen = &root.AddChild("HelpScreen");
            ui.ExitDialogue = &root.AddChild("ExitDialogue");
            ui.loadingPanel = &root.AddChild("loadingPanel");
            ui.loadingPanel->SetActive(false);
            ui.fillBar = &Picture(*ui.loadingPanel, "fillBar");
        });
    }
    bool shown(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }

    // Belongs to the fixture scene and is valid while that scene is the active one. It is null
    // before LoadMenu.
    NVO_MainMenu* menu = nullptr;
    engine::InputField* nameField = nullptr;
};

TEST_F(MainMenuTest, StartShowsTheBalanceWithThreeZerosForAnEmptyPurse) {
    // An empty or negative balance is shown as "000", while 7 stays "7". The zeros are a special
    // text for an empty purse, not padding to three digits.
    for (const auto& [coins, shownText] : std::vector<std::pair<int, std::string>>{{0, "000"}, {-5, "000"}, {7, "7"}}) {
        SaveData::Instance().Coins = coins;
        AlreadyLoaded();
        LoadMenu();
        EXPECT_EQ(menu->menu_UI.totalCoins->text, shownText) << coins;
    }
}

TEST_F(MainMenuTest, StartHidesHelpAndExitAndReadsTheSaveFileOnce) {
    // AlreadyLoaded() is left out on purpose: the menu has to go through its first load, find no
    // save, create a new game and mark the GameManager as initialized.
    LoadMenu();
    EXPECT_FALSE(shown(menu->menu_UI.HelpScreen));
    EXPECT_FALSE(shown(menu->menu_UI.ExitDialogue));
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_TRUE(Logged("New Game Creation Successful --> ", engine::LogLevel::Info));
    // The scene was given as an enumerator in NextScene, and the menu turns it into the name it
    // later loads.
    EXPECT_EQ(menu->loadScene, "MyLevelSelection");
}

TEST_F(MainMenuTest, WithoutSavedPlayersTheStoreButtonStaysButCannotBePressed) {
    LoadMenu();
    EXPECT_TRUE(menu->menu_UI.storeBtn->activeSelf());
    EXPECT_FALSE(menu->menu_UI.storeBtn->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(menu->menu_UI.storeBtn->GetComponent<engine::Image>()->enabled());
}

TEST_F(MainMenuTest, WithSavedPlayersTheStoreButtonWorks) {
    // A single default entry is enough. It has to be there before the menu loads, since the state
    // of the store button is decided at the start.
    SaveData::Instance().Players->push_back(PlayerProps{});
    AlreadyLoaded();
    LoadMenu();
    EXPECT_TRUE(menu->menu_UI.storeBtn->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(menu->menu_UI.storeBtn->GetComponent<engine::Image>()->enabled());
}

// Each setting in both states: which of its pair shows, and what the file says.
struct SettingCase {
    // Also the key under which the flag is looked up in the save file, so it must match the saved
    // name exactly.
    const char* name;
    // Pointers to members rather than to objects, because the menu and its settingsProps are
    // created again for every case and state.
    bool SaveData::*flag;
    engine::Ref<engine::GameObject> Settings_Props::*on;
    engine::Ref<engine::GameObject> Settings_Props::*off;
};

TEST_F(MainMenuTest, EachSettingShowsOneObjectOfItsPairAndIsSaved) {
    const SettingCase cases[] = {
        {"isSound", &SaveData::isSound, &Settings_Props::soundOn, &Settings_Props::soundOff},
        {"isMusic", &SaveData::isMusic, &Settings_Props::musicOn, &Settings_Props::musicOff},
        {"isVibration", &SaveData::isVibration, &Settings_Props::vibrationOn, &Settings_Props::vibrationOff},
        {"isRightControls", &SaveData::isRightControls, &Settings_Props::rightControlOn, &Settings_Props::rightControlOff},
    };
    for (const auto& c : cases) {
        for (bool state : {true, false}) {
            // Comes before the flag is set, since a reset afterwards would put the creation value
            // back.
            SaveData::Instance().ResetToCreationValues();
            SaveData::Instance().*c.flag = state;
            AlreadyLoaded();
            LoadMenu();
            SCOPED_TRACE(std::string(c.name) + (state ? " on" : " off"));
            EXPECT_EQ(shown(menu->settingsProps.*c.on), state);
            EXPECT_EQ(shown(menu->settingsProps.*c.off), !state);
            // No handler has been called, so the load alone must have written the setting to the
            // file.
            EXPECT_EQ(SavedFile()[c.name], state);
        }
    }
}

TEST_F(MainMenuTest, LeftHandedControlsShowTheLeftOnAndRightOffObjects) {
    // One flag drives both pairs. When it is false, the left pair shows its on object and the
    // right pair its off object.
    SaveData::Instance().isRightControls = false;
    AlreadyLoaded();
    LoadMenu();
    EXPECT_TRUE(shown(menu->settingsProps.leftControlOn));
    EXPECT_FALSE(shown(menu->settingsProps.leftControlOff));
    menu->RightControls();
    EXPECT_TRUE(shown(menu->settingsProps.leftControlOff));
    EXPECT_FALSE(shown(menu->settingsProps.leftControlOn));
    EXPECT_TRUE(SavedFile()["isRightControls"]);
    menu->LeftControls();
    EXPECT_FALSE(SavedFile()["isRightControls"]);
}

TEST_F(MainMenuTest, SoundOffSilencesBothButtonSoundsAndTogglingTwiceComesBack) {
    SaveData::Instance().isSound = false;
    AlreadyLoaded();
    LoadMenu();
    EXPECT_FALSE(menu->defaultBtn_SFX->enabled());
    EXPECT_FALSE(menu->playBtn_SFX->enabled());
    // Would play the default button sound if the source were enabled.
    menu->ShowProfile();
    EXPECT_EQ(PlaysOf("defaultBtn_SFX"), 0);
    // AdjustSound flips the stored flag, so two calls end where the test began, with both sources
    // disabled again. The file is read after each call because each one has to save.
    menu->AdjustSound();
    EXPECT_TRUE(SavedFile()["isSound"]);
    EXPECT_TRUE(menu->defaultBtn_SFX->enabled());
    menu->AdjustSound();
    EXPECT_FALSE(SavedFile()["isSound"]);
    EXPECT_FALSE(menu->playBtn_SFX->enabled());
    EXPECT_TRUE(shown(menu->settingsProps.soundOff));
}

TEST_F(MainMenuTest, MusicThatIsAlreadyOnIsNotStartedAgain) {
    LoadMenu();
    ASSERT_EQ(menu->bgMusic->playCount(), 1);  // by the scene, as it woke
    // Applies the settings a second time with the music already on. The count must stay at 1, as
    // another start would set the track back to its beginning.
    menu->SettingsAdjustment();
    EXPECT_EQ(menu->bgMusic->playCount(), 1);
    menu->AdjustMusic();
    EXPECT_FALSE(menu->bgMusic->enabled());
    EXPECT_FALSE(menu->bgMusic->isPlaying());
    // Turning the music back on is a real start, so the count goes from 1 to 2.
    menu->AdjustMusic();
    EXPECT_TRUE(menu->bgMusic->enabled());
    EXPECT_TRUE(menu->bgMusic->isPlaying());
    EXPECT_EQ(menu->bgMusic->playCount(), 2);
}

// One way through CreateProfile: the text typed, whether a profile existed before, and the name
// expected in SaveData, in the label and in the file.
struct ProfileCase {
    std::string typed;
    bool createdBefore;
    std::string stored;
};

TEST_F(MainMenuTest, CreateProfileStoresTheTypedNameInUpperCase) {
    // An empty entry gets the default name for a first profile but is stored as empty once a
    // profile exists. The accented names show that upper case goes beyond ASCII, and the Japanese
    // one that letters without case pass through unchanged.
    const ProfileCase cases[] = {
        {"", false, "Player Name"},
        {"", true, ""},
        {"mira", false, "MIRA"},
        {"mira", true, "MIRA"},
        {"josé ñandú", false, "JOSÉ ÑANDÚ"},
        {"anna-łucja 7", false, "ANNA-ŁUCJA 7"},
        {"こんにちは", false, "こんにちは"},
    };
    for (const auto& c : cases) {
        SaveData::Instance().ResetToCreationValues();
        SaveData::Instance().ProfileCreated = c.createdBefore;
        AlreadyLoaded();
        LoadMenu();
        menu->ShowProfile();
        nameField->Type(c.typed);
        menu->CreateProfile();
        SCOPED_TRACE(c.typed);
        // ProfileName is optional. The marker text keeps a name that was never stored apart from
        // one stored as an empty string, which is a valid result here.
        EXPECT_EQ(SaveData::Instance().ProfileName.value_or("<absent>"), c.stored);
        EXPECT_TRUE(SaveData::Instance().ProfileCreated);
        EXPECT_EQ(menu->menu_UI.profileName->text, c.stored);
        EXPECT_TRUE(shown(menu->menu_UI.menuPanel));
        EXPECT_FALSE(shown(menu->menu_UI.profilePanel));
        EXPECT_EQ(SavedFile()["ProfileName"], c.stored);
    }
}

TEST_F(MainMenuTest, SelectAvatarShowsThePictureInBothPlaces) {
    LoadMenu();
    menu->SelectAvatar(2);
    EXPECT_EQ(SaveData::Instance().SelectedAvatar, 2);
    EXPECT_EQ(menu->menu_UI.profileImg->sprite.name, "framework/avatar_2");
    EXPECT_EQ(menu->menu_UI.ReplaceableAvatar->sprite.name, "framework/avatar_2");
}

TEST_F(MainMenuTest, AnAvatarIndexOutsideThePicturesChangesNothing) {
    LoadMenu();
    // Puts a known picture in place first, so that the failed call below has something it could
    // have damaged.
    menu->SelectAvatar(1);
    // There are three pictures, so 2 is the last valid index. The exception has to come before the
    // saved index or the image is changed.
    EXPECT_THROW(menu->SelectAvatar(3), std::out_of_range);
    EXPECT_EQ(SaveData::Instance().SelectedAvatar, 1);
    EXPECT_EQ(menu->menu_UI.profileImg->sprite.name, "framework/avatar_1");
}

TEST_F(MainMenuTest, PlayFillsTheBarOverFourSecondsThenLoadsTheNextScene) {
    LoadMenu();
    menu->PlayBtn();
    EXPECT_TRUE(menu->menu_UI.loadingPanel->activeSelf());
    EXPECT_EQ(menu->menu_UI.fillBar->fillAmount(), 0.0f);
    // Two of four seconds gives a fill of 0.5. The tolerance covers the size of a frame step.
    Run(2.0);
    EXPECT_NEAR(menu->menu_UI.fillBar->fillAmount(), 0.5f, 0.01f);
    // The total is now 3.95 seconds, just before the load. The next 0.1 takes it to 4.05 and past
    // the end.
    Run(1.95);
    EXPECT_EQ(ActiveScene(), "Fixture");
    Run(0.1);
    EXPECT_EQ(ActiveScene(), "MyLevelSelection");
}

TEST_F(MainMenuTest, TheBarStandsStillWhileTimeIsStopped) {
    LoadMenu();
    menu->PlayBtn();
    // Stopped after PlayBtn, so the bar is already running. Ten seconds would be more than enough
    // to finish it if it did not follow the scaled time.
    engine::Time::timeScale = 0.0f;
    Run(10.0);
    EXPECT_EQ(menu->menu_UI.fillBar->fillAmount(), 0.0f);
    EXPECT_EQ(ActiveScene(), "Fixture");
}

TEST_F(MainMenuTest, RemoveAdsIsSaved) {
    LoadMenu();
    menu->RemoveAds();
    EXPECT_TRUE(SaveData::Instance().RemoveAds);
    EXPECT_TRUE(SavedFile()["RemoveAds"]);
}

TEST_F(MainMenuTest, ResetSaveDataStartsTheProgressAfresh) {
    LoadMenu();
    SaveData& save = SaveData::Instance();
    save.Coins = 35;
    save.LevelsUnlocked = 4;
    save.ProfileName = "MIRA";
    save.Players->push_back(PlayerProps{});
    // Writes the changed progress first, so that the fresh values in the file at the end can come
    // only from the reset.
    NVO_SaveLoad::SaveProgress();
    SaveData* before = &save;
    menu->ResetSaveData();
    // The reset refills the existing object instead of replacing it. The save reference taken
    // above, and others like it, therefore stay valid and show the new values.
    EXPECT_EQ(&SaveData::Instance(), before);
    EXPECT_EQ(save.Coins, 2000);
    EXPECT_EQ(save.LevelsUnlocked, 1);
    EXPECT_FALSE(save.ProfileName.has_value());
    EXPECT_TRUE(save.Players->empty());
    const auto file = SavedFile();
    EXPECT_EQ(file["Coins"], 2000);
    EXPECT_EQ(file["LevelsUnlocked"], 1);
    EXPECT_TRUE(file["Players"].empty());
}

TEST_F(MainMenuTest, AResetShowsTheFreshBalanceAndSettingsAtOnce) {
    LoadMenu();
    SaveData& save = SaveData::Instance();
    save.Coins = 0;
    save.isSound = false;
    // The values were changed behind the menu's back, so both display steps are run by hand. The
    // two ASSERTs make sure the old state was really on screen before the reset has to replace it.
    menu->InitializeUI();
    menu->SettingsAdjustment();
    ASSERT_EQ(menu->menu_UI.totalCoins->text, "000");
    ASSERT_TRUE(shown(menu->settingsProps.soundOff));
    menu->ResetSaveData();
    EXPECT_EQ(menu->menu_UI.totalCoins->text, "2000");
    EXPECT_TRUE(shown(menu->settingsProps.soundOn));
    EXPECT_FALSE(shown(menu->settingsProps.soundOff));
}

TEST_F(MainMenuTest, ExitAsksTheApplicationToQuit) {
    LoadMenu();
    menu->Exit();
    // Checks the request alone; the test goes on running after Exit() returns.
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
