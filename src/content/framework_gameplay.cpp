// The framework gameplay: six short levels of five targets each against the clock, the
// chosen player on its spot, the heads-up display, the instruction, pause and result panels,
// the offer wall and the loading screen. The level's logic is TapTargetsLevel.
#include <array>

#include "content/content_builder.h"
#include "content/framework_art.h"
#include "content/framework_content.h"
#include "framework/nvo_game_controller.h"
#include "framework/nvo_offer_wall.h"
#include "framework/tap_targets_level.h"
#include "platform/widgets/mesh.h"

namespace content {

namespace {

// Sizes each level's target list and sets the number to hit. The word "five" in kInstruction and
// the display's opening "0 / 5" are plain text and must be changed along with it.
constexpr int kTargetsPerLevel = 5;

// What differs from level to level; LevelProps adds the values they share. Positions are canvas
// units from the centre of the level's group.
struct LevelConfig {
    int seconds;
    int winReward;
    std::array<glm::vec2, kTargetsPerLevel> targets;
    glm::vec2 spawn;
};

// Later levels give less time and pay more.
const LevelConfig kLevels[kFwLevels] = {
    {40, 100, {{{-300, 400}, {300, 400}, {0, 100}, {-300, -300}, {300, -300}}}, {0, -620}},
    {36, 150, {{{-350, 500}, {0, 300}, {350, 500}, {-200, -200}, {200, -200}}}, {-300, -620}},
    {32, 200, {{{0, 550}, {-380, 200}, {380, 200}, {-150, -350}, {150, -350}}}, {300, -620}},
    {28, 250, {{{-400, 0}, {-200, 450}, {200, 450}, {400, 0}, {0, -300}}}, {0, -620}},
    {24, 300, {{{-420, 560}, {420, 560}, {0, 250}, {-420, -250}, {420, -250}}}, {-300, -620}},
    {20, 400, {{{-250, 600}, {250, 100}, {-250, -150}, {250, -400}, {0, 350}}}, {300, -620}},
};

constexpr const char* kInstruction = "Tap all five targets before the clock runs out!";

// Makes the rules of one level, leaving gameLevel and spawnPoint for BuildLevels to set. Index 2,
// for example, gives 32 seconds and a win reward of 200. The index is not checked and must lie
// between 0 and kFwLevels - 1.
Gameplay_Level_Props LevelProps(int index) {
    const LevelConfig& c = kLevels[index];
    Gameplay_Level_Props level;
    level.winReward = c.winReward;
    level.loseReward = 20;
    level.isKillingIncluded = true;
    level.targetsToKill = kTargetsPerLevel;
    level.perKillReward = 10;
    level.isTimeBased = true;
    level.timeInSeconds = c.seconds;
    level.timeReward = 50;
    level.failOnTimeUp = true;
    // The first level explains itself.
    level.showInstruction = index == 0;
    // Set for every level, although only the first has showInstruction on.
    level.levelInstruction = kInstruction;
    return level;
}

// Gives each level its own group with background, targets and spawn point, all switched off until
// a level is chosen. Entries are appended in the order of kLevels, so the same index means the
// same level in both lists.
void BuildLevels(engine::GameObject& root, NVO_GameController& game) {
    engine::GameObject& levels = Group(root, "levels");
    for (int i = 0; i < kFwLevels; ++i) {
        Gameplay_Level_Props level = LevelProps(i);
        engine::GameObject& content = Group(levels, "gameplay_Level_Props" + std::to_string(i) + ".gameLevel");
        Picture(content, "levelBackground", {0.0f, 0.0f}, kCanvasSize, LevelBackground(i));
        // The targets get no action here, only their names, "target0" to "target4" in every level,
        // and the controller as owner.
        for (int t = 0; t < kTargetsPerLevel; ++t)
            PressButton(content, "target" + std::to_string(t), kLevels[i].targets[static_cast<std::size_t>(t)], {170.0f, 170.0f},
                        FwPic(FwArt::Target), nullptr, &game);
        // Part of the level's own group, so it is switched on and off together with the level.
        level.spawnPoint = &Group(content, "gameplay_Level_Props" + std::to_string(i) + ".spawnPoint", kLevels[i].spawn);
        level.gameLevel = &content;
        content.SetActive(false);
        // The record is a local that is copied into the list, so the spawn point and group must be
        // set before this.
        game.gameplay_Level_Props.push_back(level);
    }
}

// Makes three separate objects per player, the model, its controls and its camera, all inactive,
// so that one player's set can be switched on alone. The records are appended in order, which
// makes the list index the player's number.
void BuildPlayers(engine::GameObject& root, NVO_GameController& game) {
    engine::GameObject& players = Group(root, "players");
    for (int i = 0; i < kFwPlayers; ++i) {
        const std::string prefix = "playerProps" + std::to_string(i);
        Gameplay_PlayerProps player;
        engine::Image& model = Picture(players, prefix + ".player", {0.0f, 0.0f}, {180.0f, 260.0f}, PlayerPic(i));
        // The body takes the skin chosen on the player selection.
        auto& body = model.gameObject().AddComponent<engine::MeshRenderer>();
        body.mesh = "player";
        // Each player starts in the skin of its own number: player 1 wears
        // "framework/player_skin_1".
        body.materials = {{"Player_Body", {{"_MainTex", PlayerSkin(i)}}}};
        model.gameObject().SetActive(false);
        player.player = &model.gameObject();
        engine::GameObject& controls = Group(players, prefix + ".playerControls", {0.0f, -840.0f});
        Label(controls, "controlsHint", {0.0f, 0.0f}, {800.0f, 70.0f}, "Tap the targets!", 40);
        controls.SetActive(false);
        player.playerControls = &controls;
        engine::GameObject& camera = Group(players, prefix + ".playerCamera");
        // The camera is off twice, as a component and through its object below; activating the
        // object alone leaves the component disabled.
        camera.AddComponent<engine::Camera>().SetEnabled(false);
        camera.SetActive(false);
        player.playerCamera = &camera;
        // Every player gets all the skins, in order, so an index into playerTextures is the skin's
        // number.
        for (int skin = 0; skin < kFwPlayers; ++skin) player.playerTextures.push_back(PlayerSkin(skin));
        game.playerProps.push_back(player);
    }
}

// Builds the bar at the top and stores in the controller's UI record the labels and the pause
// button. The positions inside count from the bar's centre at y 840.
void BuildHud(engine::GameObject& root, NVO_GameController& game, TapTargetsLevel& logic) {
    Gameplay_UI& ui = game.gameplay_UI;
    engine::GameObject& hud = Group(root, "hud", {0.0f, 840.0f});
    engine::GameObject& levelFrame = Picture(hud, "levelDisplay", {-360.0f, 0.0f}, {260.0f, 110.0f}, FwPic(FwArt::HudFrame)).gameObject();
    Label(levelFrame, "levelCaption", {-50.0f, 0.0f}, {140.0f, 80.0f}, "Level", 38);
    ui.gameLevel = &Label(levelFrame, "gameLevel", {70.0f, 0.0f}, {90.0f, 80.0f}, "1", 48);
    engine::GameObject& timer = Picture(hud, "timer", {-60.0f, 0.0f}, {280.0f, 110.0f}, FwPic(FwArt::TimerFrame)).gameObject();
    ui.levelTime = &Label(timer, "levelTime", {0.0f, 0.0f}, {260.0f, 90.0f}, "00 : 00", 52);
    engine::GameObject& kills = Picture(hud, "killsDisplay", {210.0f, 0.0f}, {200.0f, 110.0f}, FwPic(FwArt::HudFrame)).gameObject();
    ui.totalKills = &Label(kills, "totalKills", {0.0f, 0.0f}, {180.0f, 90.0f}, "0 / 5", 46);
    // The level logic and the controller's UI share this one label, so a text written through
    // either replaces the other's.
    logic.killsLabel = ui.totalKills;
    ui.pauseBtn = &PressButton(hud, "pauseBtn", {440.0f, 0.0f}, {130.0f, 130.0f}, FwPic(FwArt::PauseIcon),
                               [&game] { game.PauseGame(); }, &game)
                       .gameObject();
    // Hangs on the root rather than the bar, so hiding the bar would leave the balance in view.
    ui.totalCoins = &CoinDisplay(root, {330.0f, 700.0f});
}

// The buttons that lead on from a panel, named after what they call.
enum Leads { kResume = 1, kNext = 2, kRetry = 4, kMenu = 8 };

// Stacks the chosen buttons downwards from `y`, 150 apart. The order is that of the table, however
// the flags are combined: kRetry | kMenu from 40 puts Retry at 40 and Menu at -110.
void LeadOn(engine::GameObject& panel, NVO_GameController& game, int leads, float y) {
    struct Lead {
        Leads which;
        const char* name;
        const char* caption;
        void (NVO_GameController::*action)();
    };
    // Built once and shared by all panels; it holds only member function pointers, and the
    // controller to call them on is captured with each button.
    static const Lead kLeads[] = {{kResume, "ResumeGame", "Resume", &NVO_GameController::ResumeGame},
                                  {kNext, "NextLevel", "Next", &NVO_GameController::NextLevel},
                                  {kRetry, "RetryLevel", "Retry", &NVO_GameController::RetryLevel},
                                  {kMenu, "MainMenu", "Menu", &NVO_GameController::MainMenu}};
    int placed = 0;
    for (const Lead& lead : kLeads) {
        // A lead that is left out does not raise `placed`, so the stack has no gaps.
        if (!(leads & lead.which)) continue;
        // Copied into a local so that the press can capture the pointer by value.
        auto action = lead.action;
        CaptionOffEnds(CaptionSize(PressButton(panel, lead.name, {0.0f, y - 150.0f * static_cast<float>(placed++)},
                                               {420.0f, 120.0f}, FwPic(FwArt::Button),
                                               WithSound(game.soundProps.defaultBtnSFX, [&game, action] { (game.*action)(); }),
                                               &game, lead.caption),
                                   52));
    }
}

// `coins`, when given, is set to the panel's coin label named `coinsName`.
engine::GameObject& ResultPanel(engine::GameObject& root, NVO_GameController& game, const std::string& name,
                                const std::string& title, engine::Ref<engine::Text>* coins, const std::string& coinsName,
                                int leads) {
    // Comes back hidden, and stays so while the texts and buttons are added.
    engine::GameObject& panel = FrameworkPanel(root, name, {880.0f, 1100.0f});
    engine::GameObject& window = *panel.GetChild(0);
    Label(window, name + "Title", {0.0f, 420.0f}, {780.0f, 110.0f}, title, 64);
    // The pause panel passes null here and gets neither icon nor label, which leaves its
    // `coinsName` unused.
    if (coins) {
        Picture(window, name + "CoinIcon", {-120.0f, 230.0f}, {100.0f, 100.0f}, FwPic(FwArt::CoinIcon));
        *coins = &Label(window, coinsName, {60.0f, 230.0f}, {260.0f, 100.0f}, "0", 60);
    }
    // On the panel itself, so that a panel's buttons read as "levelFailPanel/RetryLevel".
    LeadOn(panel, game, leads, 40.0f);
    return panel;
}

// Builds the instruction, pause and result panels and stores them in the UI record. The
// controller's sounds must be set by now, because WithSound takes its own copy of the click
// sound's reference; one assigned later would not reach these buttons.
void BuildPanels(engine::GameObject& root, NVO_GameController& game) {
    Gameplay_UI& ui = game.gameplay_UI;
    engine::GameObject& instruction = FrameworkPanel(root, "instructionPanel", {880.0f, 800.0f});
    engine::GameObject& instructionWindow = *instruction.GetChild(0);
    // Starts empty, as the text belongs to the level being played.
    ui.startInstruction = &Label(instructionWindow, "startInstruction", {0.0f, 120.0f}, {780.0f, 360.0f}, "", 54);
    CaptionOffEnds(CaptionSize(PressButton(instructionWindow, "StartPlaying", {0.0f, -250.0f}, {420.0f, 130.0f},
                                           FwPic(FwArt::Button),
                                           WithSound(game.soundProps.defaultBtnSFX, [&game] { game.StartPlaying(); }), &game,
                                           "GO!"),
                               60));
    ui.instructionPanel = &instruction;
    ui.pausePanel = &ResultPanel(root, game, "pausePanel", "Paused", nullptr, "", kResume | kRetry | kMenu);
    ui.levelCompletePanel =
        &ResultPanel(root, game, "levelCompletePanel", "Level complete!", &ui.levelCompleteCoins, "levelCompleteCoins", kNext | kRetry | kMenu);
    // Offers no Next, so a failed level leads only to another try or the menu.
    ui.levelFailPanel = &ResultPanel(root, game, "levelFailPanel", "Time is up!", &ui.levelFailedCoins, "levelFailedCoins", kRetry | kMenu);
    ui.gameCompletePanel =
        &ResultPanel(root, game, "gameCompletePanel", "All levels done!", &ui.gameCompleteCoins, "gameCompleteCoins", kRetry | kMenu);
}

// The rewarded offers, hidden from the start; a press records which offer it was.
void BuildOfferWall(engine::GameObject& root) {
    // The wall's own object stays active; its offers are separate panels beneath it that can be
    // shown one by one.
    engine::GameObject& wallObject = Group(root, "OfferWall", {0.0f, -700.0f});
    auto& wall = wallObject.AddComponent<NVO_OfferWall>();
    using Reward = Rewarded_Videos_Properties::RewardType;
    // Pairs each reward with its picture; the order here also sets the place on screen and the
    // index in videosProperties.
    const std::pair<Reward, FwArt> offers[] = {
        {Reward::coinsBoost, FwArt::OfferCoins}, {Reward::revivePlayer, FwArt::OfferRevive}, {Reward::skipLevel, FwArt::OfferSkip}};
    for (int i = 0; i < 3; ++i) {
        const std::string prefix = "videosProperties" + std::to_string(i);
        Rewarded_Videos_Properties offer;
        offer.rewardType = offers[i].first;
        // The three panels stand at x -300, 0 and 300; being 260 wide, they leave gaps of 40.
        offer.rewardPanel = &Picture(wallObject, prefix + ".rewardPanel", {-300.0f + 300.0f * static_cast<float>(i), 0.0f},
                                     {260.0f, 200.0f}, FwPic(FwArt::Window))
                                 .gameObject();
        // No action is given, only the wall as owner; the button is kept in the record so that the
        // wall can reach it.
        offer.AdVideoBtn = &PressButton(*offer.rewardPanel, prefix + ".AdVideoBtn", {0.0f, 0.0f}, {220.0f, 160.0f},
                                        FwPic(offers[i].second), nullptr, &wall);
        wall.videosProperties.push_back(offer);
    }
}

}  // namespace

// Puts the gameplay scene together around one NVO_GameController on the "GamePlay" root. The
// services come first, then the controller and its sounds, then the level logic, and after them
// the builders that fill the controller's lists and UI record. The builders capture the controller
// by reference, so it has to exist before them.
void BuildFrameworkGameplay(engine::Scene& scene) {
    PlaceGameServices(scene, FwPic(FwArt::Window));
    engine::GameObject& root = scene.CreateObject("GamePlay");
    auto& game = root.AddComponent<NVO_GameController>();
    game.PreviousScene = Scenes::MyMainMenu;
    game.NextScene = Scenes::MyGamePlay;
    game.GameWinDelay = 1.0f;
    game.GameLooseDelay = 1.0f;
    // A reference into the controller, filled before BuildPanels because the panel buttons copy
    // the click sound from it.
    GamePlay_Sounds& sounds = game.soundProps;
    engine::GameObject& audio = Group(root, "Audio");
    sounds.bgMusic = &FrameworkMusic(audio, "music_gameplay");
    sounds.defaultBtnSFX = &Sound(audio, "defaultBtnSFX", "click");
    sounds.winSFX = &Sound(audio, "winSFX", "win");
    sounds.loseSFX = &Sound(audio, "loseSFX", "lose");
    sounds.gameCompleteSFX = &Sound(audio, "gameCompleteSFX", "win");
    sounds.countDownSFX = &Sound(audio, "countDownSFX", "tick");

    // The logic starts after the controller: it is the scene's last root.
    auto& logic = scene.CreateObject("TapTargetsLevel").AddComponent<TapTargetsLevel>();
    // Made before BuildHud runs, which hands this object its kills label.
    logic.gameController = &game;
    BuildLevels(root, game);
    BuildPlayers(root, game);
    BuildHud(root, game, logic);
    BuildOfferWall(root);
    BuildPanels(root, game);
    // The struct only carries pointers to objects in the scene, so it may go out of scope once
    // they are stored in the UI record.
    const FrameworkLoading loading = FrameworkLoadingScreen(root, "loadingBarFill", "loadProgressText");
    game.gameplay_UI.loadingPanel = loading.panel;
    game.gameplay_UI.loadingBarFill = loading.bar;
    game.gameplay_UI.loadProgressText = loading.progress;
}

}  // namespace content
