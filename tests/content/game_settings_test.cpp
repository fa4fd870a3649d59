// The game's settings panel on its main menu: the same settings as the framework's, saved the
// same way, honoured by the sources of every game scene; and the backups list it opens.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/save_backups.h"
#include "core/screen_notice.h"
#include "game_content_fixture.h"
#include "platform/audio/audio.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "core/nvo_save_load.h"
#include "platform/files/json.h"
#include "platform/input/nav_keys.h"

namespace {

class GameSettingsTest : public contenttest::GameContentTest {
protected:
    static bool Shown(const std::string& name) { return Find(name) && Find(name)->activeInHierarchy(); }
    engine::Json Saved() {
        std::ifstream in(dataDir / "SavedGame.json");
        std::stringstream text;
        text << in.rdbuf();
        return engine::Json::parse(text.str());
    }
    static engine::AudioSource& SceneMusic() { return *Find("Music")->GetComponent<engine::AudioSource>(); }
};

TEST_F(GameSettingsTest, TheTogglesChangeSaveAndSilenceEveryScene) {
    // A run that starts on the main menu changes the settings of the saved progress, not of
    // a fresh record.
    SaveData::Instance().Coins = 777;
    NVO_SaveLoad::SaveProgress();
    SaveData::Instance().ResetToCreationValues();
    Start("MainMenu");
    EXPECT_FALSE(Shown("settingsPanel"));
    Press("ShowSettings");
    EXPECT_TRUE(Shown("settingsPanel"));
    struct Case {
        const char* on;
        const char* off;
        const char* key;
    };
    for (const Case& c : {Case{"soundOn", "soundOff", "isSound"}, Case{"musicOn", "musicOff", "isMusic"},
                          Case{"vibrationOn", "vibrationOff", "isVibration"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(Shown(c.on));
        EXPECT_FALSE(Shown(c.off));
        Press(c.on);
        EXPECT_FALSE(Shown(c.on));
        EXPECT_TRUE(Shown(c.off));
        EXPECT_EQ(Saved()[c.key], false);
        EXPECT_EQ(Saved()["Coins"], 777);
    }
    EXPECT_TRUE(SceneMusic().mute);
    // The next scene starts silent too, and so does a look.
    for (const char* scene : {"LookSelection", "CasualLook"}) {
        Start(scene);
        EXPECT_TRUE(SceneMusic().mute) << scene;
        for (auto* source : engine::Engine::Get().activeScene().roots().back()->GetComponentsInChildren<engine::AudioSource>(true))
            EXPECT_TRUE(source->mute) << source->gameObject().path();
    }
    Start("MainMenu");
    Press("ShowSettings");
    Press("musicOff");
    EXPECT_FALSE(SceneMusic().mute);
    EXPECT_EQ(Saved()["isMusic"], true);
}

TEST_F(GameSettingsTest, TheBackupsListShowsTheCopiesAndRestoresAfterAYes) {
    SaveData::Instance().Coins = 4321;
    NVO_SaveLoad::SaveProgress();
    SaveData::Instance().ResetToCreationValues();
    Start("MainMenu");  // the first load of the run keeps a copy
    ASSERT_EQ(SaveBackups::List().size(), 1u);
    SaveData::Instance().Coins = 5;
    NVO_SaveLoad::SaveProgress();
    Start("MainMenu");
    Press("ShowSettings");
    Press("ShowBackups");
    EXPECT_TRUE(Shown("rows0.row"));
    EXPECT_FALSE(Shown("rows1.row"));
    EXPECT_NE(Find("rows0.label")->GetComponent<engine::Text>()->text.find("4321 coins"), std::string::npos);
    Press("rows0.restoreBtn");
    EXPECT_TRUE(Shown("confirmPanel"));
    EXPECT_EQ(SaveData::Instance().Coins, 5);
    Press("ConfirmRestore");
    EXPECT_FALSE(Shown("confirmPanel"));
    EXPECT_EQ(SaveData::Instance().Coins, 4321);
    EXPECT_EQ(Saved()["Coins"], 4321);
    // Said on screen, since the list looks the same before and after.
    ASSERT_TRUE(ScreenNotice::Instance);
    EXPECT_EQ(ScreenNotice::Instance->message->text, "Progress restored");
    EXPECT_TRUE(ScreenNotice::Instance->panel->activeInHierarchy());
}

}  // namespace

namespace {

TEST_F(GameSettingsTest, HomeOnTheLookSelectionLeadsBackThroughTheBar) {
    Start("LookSelection");
    const int coins = SaveData::Instance().Coins;
    engine::PressNavKey(engine::NavKey::Escape);
    EXPECT_TRUE(Shown("loadingPanel"));
    Run(5.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LookSelection");
    Run(1.5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_EQ(SaveData::Instance().Coins, coins);
}

}  // namespace
