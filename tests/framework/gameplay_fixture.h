/*
 * Builds a complete scene in code around one NVO_GameController, so that its rules can be tried
 * without scene files. LoadGameplay hands a builder to LoadFixture, which loads the scene and runs
 * one frame; when it returns, the controller has started and `game` points at it. Objects that the
 * controller is expected to switch on begin inactive, and the positions, angles and texture names
 * differ by index, so a test can tell which level, player or skin was chosen.
 */
#pragma once
// A gameplay scene for the controller's tests: the panels and labels, two players with a
// camera, controls and a body material each, and the levels the test configures.
#include <string>
#include <vector>

#include "framework/nvo_game_controller.h"
#include "framework_fixture.h"
#include "platform/widgets/mesh.h"

namespace fwtest {

// Rewards and instruction settings keep their defaults here; a test that needs them sets them on
// the returned copy.
inline Gameplay_Level_Props TimedLevel(int seconds, bool failOnTimeUp = true) {
    Gameplay_Level_Props level;
    level.isTimeBased = true;
    level.timeInSeconds = seconds;
    level.failOnTimeUp = failOnTimeUp;
    return level;
}

class GameplayTest : public FrameworkTest {
protected:
    // `configure` sees the controller before it starts.
    void LoadGameplay(std::vector<Gameplay_Level_Props> levels, const std::string& sceneName = "Fixture",
                      const std::function<void(NVO_GameController&)>& configure = nullptr) {
        // The levels and `configure` are captured by value because the build list keeps this
        // builder after LoadGameplay has returned, and runs it again when the same scene is loaded
        // a second time.
        LoadFixture(
            [this, levels, configure](engine::Scene& s) {
                auto& root = s.CreateObject("GameController");
                // Set anew on each build, so after a reload `game` refers to the new controller
                // and not to the one that went with the old scene.
                game = &root.AddComponent<NVO_GameController>();
                game->PreviousScene = Scenes::MyMainMenu;
                game->NextScene = Scenes::MyGamePlay;
                GamePlay_Sounds& sounds = game->soundProps;
                sounds.bgMusic = &Sound(root, "bgMusic");
                sounds.defaultBtnSFX = &Sound(root, "defaultBtnSFX");
                sounds.winSFX = &Sound(root, "winSFX");
                sounds.loseSFX = &Sound(root, "loseSFX");
                sounds.gameCompleteSFX = &Sound(root, "gameCompleteSFX");
                sounds.countDownSFX = &Sound(root, "countDownSFX");
                Gameplay_UI& ui = game->gameplay_UI;
                // Pairs the address of each panel field with its object name, so one loop makes
                // the object, stores it and hides it. This must come before the labels below,
                // which are added as children of these panels.
                for (const auto& [field, name] : {std::pair{&ui.pausePanel, "pausePanel"},
                                            std::pair{&ui.levelCompletePanel, "levelCompletePanel"},
                                            std::pair{&ui.gameCompletePanel, "gameCompletePanel"},
                                            std::pair{&ui.levelFailPanel, "levelFailPanel"},
                                            std::pair{&ui.loadingPanel, "loadingPanel"},
                                            std::pair{&ui.instructionPanel, "instructionPanel"}}) {
                    *field = &root.AddChild(name);
                    (*field)->SetActive(false);
                }
                // Left active, unlike the panels, so a test that finds it hidden knows that the
                // controller hid it.
                ui.pauseBtn = &root.AddChild("pauseBtn");
                ui.gameLevel = &Label(root, "gameLevel");
                // The label gets a parent of its own because an untimed level hides that parent,
                // not the label.
                ui.levelTime = &Label(root.AddChild("timer"), "levelTime");
                ui.totalCoins = &Label(root, "totalCoins");
                ui.totalKills = &Label(root, "totalKills");
                ui.startInstruction = &Label(*ui.instructionPanel, "startInstruction");
                ui.loadProgressText = &Label(*ui.loadingPanel, "loadProgressText");
                ui.loadingBarFill = &Picture(*ui.loadingPanel, "loadingBarFill");
                ui.levelCompleteCoins = &Label(*ui.levelCompletePanel, "levelCompleteCoins");
                ui.levelFailedCoins = &Label(*ui.levelFailPanel, "levelFailedCoins");
                ui.gameCompleteCoins = &Label(*ui.gameCompletePanel, "gameCompleteCoins");
                for (std::size_t i = 0; i < levels.size(); ++i) {
                    // Works on a copy: the captured list never holds pointers into a scene, and a
                    // rebuild starts from the rewards the test configured.
                    Gameplay_Level_Props level = levels[i];
                    auto& content = s.CreateObject("gameplay_Level_Props" + std::to_string(i) + ".gameLevel");
                    content.SetActive(false);
                    level.gameLevel = &content;
                    auto& spawn = content.AddChild("spawnPoint");
                    // Level 0 spawns at x 100 with angle 0, level 1 at x 200 with angle 10. No
                    // spawn point lies at the origin, so a player who was never moved stands out.
                    spawn.transform.localPosition = {100.0f * static_cast<float>(i + 1), -50.0f, 0.0f};
                    spawn.transform.localEulerAngles = {0.0f, 0.0f, 10.0f * static_cast<float>(i)};
                    level.spawnPoint = &spawn;
                    game->gameplay_Level_Props.push_back(level);
                }
                for (int i = 0; i < 2; ++i) {
                    const std::string prefix = "playerProps" + std::to_string(i);
                    Gameplay_PlayerProps player;
                    auto& model = s.CreateObject(prefix + ".player");
                    model.SetActive(false);
                    auto& body = model.AddComponent<engine::MeshRenderer>();
                    // Two materials, so that a test can see the skin go on the body and leave the
                    // eyes alone.
                    body.materials = {{"Hero_Body", {}}, {"Hero_Eyes", {}}};
                    player.player = &model;
                    player.playerControls = &s.CreateObject(prefix + ".playerControls");
                    player.playerControls->SetActive(false);
                    player.playerCamera = &s.CreateObject(prefix + ".playerCamera");
                    player.playerCamera->SetActive(false);
                    // The camera has two switches, its object and its component. Both begin off,
                    // so a test can check that the chosen player gets both.
                    player.playerCamera->AddComponent<engine::Camera>().SetEnabled(false);
                    player.playerTextures = {"framework/skin_0", "framework/skin_1"};
                    game->playerProps.push_back(player);
                }
                // Runs last, when the lists are filled, so a test can override whatever was set
                // above.
                if (configure) configure(*game);
            },
            sceneName);
    }
    std::string timer() const { return game->gameplay_UI.levelTime->text; }
    bool shown(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }

    // Belongs to the loaded scene: don't use it once another scene has taken over.
    NVO_GameController* game = nullptr;
};

}  // namespace fwtest
