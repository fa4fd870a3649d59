// The framework's chain played through a script, in-process on the headless engine: the
// consent gate, the splash, the main menu with a profile, the player selection with a
// purchase, the level selection, a level won by tapping its five targets (and one lost to the
// clock) and the way back to the menu, checked through the dumps and the save file.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ads/ad_services.h"
#include "content/framework_content.h"
#include "content/framework_scenes.h"
#include "core/game_manager.h"
#include "core/json_record_writer.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/headless/dump.h"
#include "platform/headless/headless.h"
#include "platform/files/prefs.h"
#include "platform/headless/script.h"
#include "support/engine_fixture.h"

namespace {

engine::Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str(), nullptr, false);
}

const engine::Json* Find(const engine::Json& dump, const std::string& suffix) {
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"].get<std::string>();
        if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) return &o;
    }
    return nullptr;
}

class FrameworkChainTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdServices::Reset();
        engine::Dump::AddSection("SaveData", [] { return engine::Json::parse(JsonRecordWriter::ToText(SaveData::Instance())); });
        engine::Dump::AddSection("GameManager",
                                 [] { return engine::Json::parse(JsonRecordWriter::ToText(GameManager::Instance())); });
        StartGame();
    }
    void TearDown() override {
        EngineTest::TearDown();
        AdServices::Reset();
    }
    // A new start of the program on the same data folder: nothing carried over but the files.
    void StartGame() {
        engine::Engine::Get().Reset();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
        NVO_SaveLoad::ResetFilePath();
        engine::PlayerPrefs::Reload();
        engine::Engine::Get().SetBuildList(content::FrameworkScenes());
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow(content::kFrameworkConsentScene));
    }
    // Runs the script; `{dir}` stands for the test's data folder.
    void Play(std::string script) {
        for (std::size_t at; (at = script.find("{dir}")) != std::string::npos;) script.replace(at, 5, dataDir.string());
        engine::HeadlessHost host;
        const auto result = engine::RunScript(engine::ParseScript(script), host);
        ASSERT_TRUE(result.ok) << "line " << result.line << ": " << result.error;
    }
    engine::Json Dumped(const std::string& name) const { return ReadJson(dataDir / (name + ".json")); }
    engine::Json SaveFile() const { return ReadJson(dataDir / "SavedGame.json"); }
};

// Into the first level: consent, splash, a profile, the third player bought, level 1.
const char* kIntoTheFirstLevel = R"(
frames 1
dump {dir}/consent.json
tap Yes
wait 3.5
dump {dir}/menu.json
tap ShowProfile
type inputName josé
tap SelectAvatar(2)
tap CreateProfile
tap PlayBtn
wait 4.5
tap rightBtn
tap rightBtn
tap buyBtn
tap BuyWithCoins
dump {dir}/players.json
tap nextBtn
wait 1
tap normalLevelProps0.gamelLevel
tap PlayLevel
wait 3.5
wait 1
dump {dir}/instruction.json
tap StartPlaying
)";

TEST_F(FrameworkChainTest, AWonLevelPaysUnlocksTheNextAndLeadsBackToTheMenu) {
    Play(std::string(kIntoTheFirstLevel) + R"(
tap target0
tap target1
tap target2
tap target3
dump {dir}/playing.json
tap target4
wait 1.5
dump {dir}/won.json
tap levelCompletePanel/MainMenu
wait 2
dump {dir}/back.json
)");
    const auto consent = Dumped("consent");
    EXPECT_EQ(consent["scene"]["name"], "MyConsentScreen");
    EXPECT_TRUE((*Find(consent, "Consent/dialog"))["active"]);

    const auto menu = Dumped("menu");
    EXPECT_EQ(menu["scene"]["name"], "MyMainMenu");
    EXPECT_EQ((*Find(menu, "totalCoins"))["text"], "2000");
    // No player has been saved before the first visit of the player selection.
    EXPECT_FALSE((*Find(menu, "storeBtn"))["interactable"]);

    const auto players = Dumped("players");
    EXPECT_EQ(players["scene"]["name"], "MyPlayerSelection");
    EXPECT_EQ((*Find(players, "totalCoins"))["text"], "500");
    EXPECT_TRUE((*Find(players, "nextBtn"))["active"]);
    EXPECT_EQ((*Find(players, "profileName"))["text"], "JOSÉ");
    EXPECT_EQ((*Find(players, "profileImg"))["sprite"], "framework/avatar_2");

    const auto instruction = Dumped("instruction");
    EXPECT_EQ(instruction["scene"]["name"], "MyGamePlay");
    EXPECT_EQ((*Find(instruction, "startInstruction"))["text"], "Tap all five targets before the clock runs out!");
    EXPECT_EQ(instruction["time"]["timeScale"], 0.0);
    EXPECT_EQ(instruction["GameManager"]["selectedPlayer"], 2);
    EXPECT_EQ(instruction["GameManager"]["selectedLevel"], 0);

    const auto playing = Dumped("playing");
    EXPECT_EQ((*Find(playing, "totalKills"))["text"], "4 / 5");
    EXPECT_EQ(playing["GameManager"]["totalKills"], 4);
    EXPECT_TRUE((*Find(playing, "playerProps2.player"))["active"]);
    EXPECT_EQ(Find(playing, "playerProps0.player"), nullptr);
    EXPECT_EQ(Find(playing, "gameplay_Level_Props1.gameLevel"), nullptr);

    // 100 for the win, 5 kills of 10, and 48 for the 39 of 40 seconds paid for at 50.
    const auto won = Dumped("won");
    EXPECT_TRUE((*Find(won, "levelCompletePanel"))["active"]);
    EXPECT_EQ((*Find(won, "levelCompleteCoins"))["text"], "198");
    EXPECT_EQ((*Find(won, "GamePlay/coinDisplay/totalCoins"))["text"], "698");
    EXPECT_EQ(won["SaveData"]["LevelsUnlocked"], 2);

    const auto back = Dumped("back");
    EXPECT_EQ(back["scene"]["name"], "MyMainMenu");
    EXPECT_EQ((*Find(back, "totalCoins"))["text"], "698");
    EXPECT_TRUE((*Find(back, "storeBtn"))["interactable"]);
    EXPECT_EQ(back["time"]["timeScale"], 1.0);

    const auto save = SaveFile();
    EXPECT_EQ(save["Coins"], 698);
    EXPECT_EQ(save["LevelsUnlocked"], 2);
    EXPECT_EQ(save["ProfileName"], "JOSÉ");
    EXPECT_TRUE(save["ProfileCreated"]);
    EXPECT_EQ(save["SelectedAvatar"], 2);
    ASSERT_EQ(save["Players"].size(), 3u);
    EXPECT_FALSE(save["Players"][2]["isLocked"]);
    EXPECT_EQ(save["Players"][2]["playerName"], "Zara");
    for (const auto& line : back["log"]) EXPECT_NE(line["level"], "error") << line["text"];

    // The next start: consent was given, so the gate passes straight on; the second level is open.
    StartGame();
    Play(R"(
frames 2
dump {dir}/again.json
wait 3.5
tap PlayBtn
wait 4.5
tap nextBtn
wait 1
dump {dir}/levels.json
)");
    EXPECT_EQ(Dumped("again")["scene"]["name"], "MySplashScreen");
    const auto levels = Dumped("levels");
    EXPECT_EQ(levels["scene"]["name"], "MyLevelSelection");
    EXPECT_TRUE((*Find(levels, "normalLevelProps1.gamelLevel"))["interactable"]);
    EXPECT_FALSE((*Find(levels, "normalLevelProps2.gamelLevel"))["interactable"]);
    EXPECT_EQ((*Find(levels, "totalCoins"))["text"], "698");
}

TEST_F(FrameworkChainTest, ALevelLostToTheClockPaysTheConsolationAndKeepsItSaved) {
    Play(std::string(kIntoTheFirstLevel) + R"(
tap target0
tap target1
wait 41
dump {dir}/lost.json
tap levelFailPanel/RetryLevel
wait 2
dump {dir}/retry.json
)");
    // 500 after the purchase; 2 kills of 10, -2 for the second the clock ran past (-1/40 of
    // 50, rounded down), and the 20 of a lost level.
    const auto lost = Dumped("lost");
    EXPECT_TRUE((*Find(lost, "levelFailPanel"))["active"]);
    EXPECT_EQ((*Find(lost, "levelTime"))["text"], "00 : 00");
    EXPECT_EQ(lost["SaveData"]["Coins"], 538);
    // The panel shows what the failure paid.
    EXPECT_EQ((*Find(lost, "levelFailedCoins"))["text"], "38");
    EXPECT_EQ(SaveFile()["Coins"], 538);
    EXPECT_EQ(SaveFile()["LevelsUnlocked"], 1);
    const auto retry = Dumped("retry");
    EXPECT_EQ(retry["scene"]["name"], "MyGamePlay");
    EXPECT_TRUE((*Find(retry, "instructionPanel"))["active"]);
}

}  // namespace

namespace {

TEST_F(FrameworkChainTest, ResetAsksFirstAndTheMenuThenShowsTheFreshBalance) {
    Play(std::string(kIntoTheFirstLevel) + R"(
tap target0
tap target1
tap target2
tap target3
tap target4
wait 1.5
tap levelCompletePanel/MainMenu
wait 6
tap ShowSettings
tap ShowResetDialogue
dump {dir}/asked.json
tap HideResetDialogue
tap ShowResetDialogue
tap ResetSaveData
dump {dir}/reset.json
)");
    const auto asked = Dumped("asked");
    EXPECT_EQ(asked["scene"]["name"], "MyMainMenu");
    EXPECT_TRUE((*Find(asked, "MainMenu/ResetDialogue"))["active"]);
    EXPECT_EQ((*Find(asked, "resetWarning"))["text"], "This erases your coins and unlocks");
    EXPECT_EQ(asked["SaveData"]["Coins"], 698);
    EXPECT_EQ((*Find(asked, "menuPanel/coinDisplay/totalCoins"))["text"], "698");

    const auto reset = Dumped("reset");
    EXPECT_FALSE((*Find(reset, "MainMenu/ResetDialogue"))["active"]);
    EXPECT_EQ(reset["SaveData"]["Coins"], 2000);
    EXPECT_EQ(reset["SaveData"]["LevelsUnlocked"], 1);
    EXPECT_EQ((*Find(reset, "menuPanel/coinDisplay/totalCoins"))["text"], "2000");
    EXPECT_EQ(SaveFile()["Coins"], 2000);
}

}  // namespace
