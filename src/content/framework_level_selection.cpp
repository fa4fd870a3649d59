// The framework level selection: six normal levels in a grid, three special levels bought
// in order, the unlock panel, the switch between the two sets, play and the loading screen.
#include "content/content_builder.h"
#include "content/framework_art.h"
#include "content/framework_content.h"
#include "framework/nvo_level_selection.h"

namespace content {

namespace {

struct SpecialConfig {
    bool isLocked;
    UnlockType unlockType;
    int unlockCoins;
};

// Every special level is for sale, so each shows its lock and price until it is bought.
const SpecialConfig kSpecialLevels[] = {
    {true, UnlockType::withCoins, 200},
    {true, UnlockType::withCoins, 500},
    {true, UnlockType::withCoins, 900},
};

constexpr glm::vec2 kLevelButton{260.0f, 260.0f};

glm::vec2 GridSlot(int index) {
    return {-300.0f + 300.0f * static_cast<float>(index % 3), 150.0f - 320.0f * static_cast<float>(index / 3)};
}

void BuildNormalLevels(engine::GameObject& root, NVO_LevelSelection& selection) {
    engine::GameObject& panel = Group(root, "normalLevelPanel", {0.0f, 150.0f});
    for (int i = 0; i < kFwLevels; ++i) {
        auto& button = PressButton(panel, "normalLevelProps" + std::to_string(i) + ".gamelLevel", GridSlot(i), kLevelButton,
                                   FwPic(FwArt::LevelLocked), nullptr, &selection);
        // The level number, written by the selection as it starts.
        Label(button.gameObject(), "number", {0.0f, 0.0f}, {200.0f, 140.0f}, "", 96).color = {0.16f, 0.12f, 0.35f, 1.0f};
        // While the level is locked: a lock, with the level's number beneath it.
        engine::Image& lock = Picture(button.gameObject(), "lockBadge", {0.0f, 30.0f}, {150.0f, 150.0f}, FwPic(FwArt::Lock));
        Label(lock.gameObject(), "lockedNumber", {0.0f, -115.0f}, {200.0f, 70.0f}, "", 54);
        selection.normalLevelProps.push_back({&button});
    }
    selection.levelSelectionUI.normalLevelPanel = &panel;
}

void BuildSpecialLevels(engine::GameObject& root, NVO_LevelSelection& selection) {
    engine::GameObject& panel = Group(root, "specialLevelPanel", {0.0f, 150.0f});
    for (int i = 0; i < static_cast<int>(std::size(kSpecialLevels)); ++i) {
        const SpecialConfig& c = kSpecialLevels[i];
        auto& button = PressButton(panel, "specialLevelProps" + std::to_string(i) + ".gamelLevel", GridSlot(i) + glm::vec2(0, -160),
                                   kLevelButton, FwPic(FwArt::LevelLocked), nullptr, &selection);
        // The lock over the level opens its unlock panel; under it the coin tag with the price.
        auto& lock = PressButton(button.gameObject(), "UnlockBtn(" + std::to_string(i) + ")", {0.0f, 0.0f}, kLevelButton,
                                 FwPic(FwArt::Lock), [&selection, i] { selection.UnlockBtn(i); }, &selection);
        engine::Image& tag = Picture(lock.gameObject(), "coinTag", {0.0f, -90.0f}, {220.0f, 70.0f}, FwPic(FwArt::PriceTag));
        Label(tag.gameObject(), "price", {20.0f, 0.0f}, {160.0f, 60.0f}, "", 40);
        selection.specialLevelProps.push_back({&button, c.isLocked, c.unlockType, c.unlockCoins});
    }
    panel.SetActive(false);
    selection.levelSelectionUI.specialLevelPanel = &panel;
}

void BuildUnlockPanel(engine::GameObject& root, NVO_LevelSelection& selection) {
    LevelSelectionUI& ui = selection.levelSelectionUI;
    engine::GameObject& panel = FrameworkPanel(root, "unlockPanel", {860.0f, 760.0f});
    // The selection finds the buy button at the window's second child.
    engine::GameObject& window = *panel.GetChild(0);
    Label(window, "unlockQuestion", {0.0f, 240.0f}, {760.0f, 120.0f}, "Unlock the next event for", 50);
    auto& buy = PressButton(window, "PurchaseWithCoins", {-190.0f, -200.0f}, {320.0f, 130.0f}, FwPic(FwArt::Button),
                            [&selection] { selection.PurchaseWithCoins(); }, &selection);
    Label(buy.gameObject(), "price", {20.0f, 0.0f}, {260.0f, 100.0f}, "", 54);
    PressButton(window, "CancleBtn", {190.0f, -200.0f}, {320.0f, 130.0f}, FwPic(FwArt::CloseButton),
                [&selection] { selection.CancleBtn(); }, &selection, "Cancel");
    ui.notEnoughCoins = &Label(window, "notEnoughCoins", {0.0f, 40.0f}, {760.0f, 80.0f}, "Not enough coins!", 44);
    ui.notEnoughCoins->SetEnabled(false);
    ui.unlockPanel = &panel;
}

}  // namespace

void BuildFrameworkLevelSelection(engine::Scene& scene) {
    PlaceGameServices(scene, FwPic(FwArt::Window));
    engine::GameObject& root = scene.CreateObject("LevelSelection");
    auto& selection = root.AddComponent<NVO_LevelSelection>();
    selection.PreviousScene = Scenes::MyPlayerSelection;
    selection.NextScene = Scenes::MyGamePlay;
    selection.LoadingSequence = true;
    SelectionSounds(root, selection.soundProps, &LevelSelection_Sounds::buyingBtnSFX, "buyingBtnSFX");

    LevelSelectionUI& ui = selection.levelSelectionUI;
    ui.defaultImage = FwPic(FwArt::LevelOpen);
    ui.lockedImage = FwPic(FwArt::LevelLocked);
    Picture(root, "levelsBackground", {0.0f, 0.0f}, kCanvasSize, FwPic(FwArt::SelectionBackground));
    engine::GameObject& top = Group(root, "topBar", {0.0f, 820.0f});
    PressButton(top, "BackBtn", {-440.0f, 0.0f}, {140.0f, 140.0f}, FwPic(FwArt::BackIcon),
                [&selection] { selection.BackBtn(); }, &selection);
    Label(top, "levelsTitle", {-60.0f, 0.0f}, {440.0f, 110.0f}, "Choose a level", 56);
    ui.totalCoins = &CoinDisplay(top, {330.0f, 0.0f});
    BuildNormalLevels(root, selection);
    BuildSpecialLevels(root, selection);
    // The screen's two pills, their captions as large as the pills carry below the gloss.
    ui.eventsBtn = &CaptionOffEnds(CaptionSize(PressButton(root, "eventsBtn", {-220.0f, -600.0f}, {380.0f, 130.0f}, FwPic(FwArt::EventsTab),
                                            [&selection] { selection.SpecialEvents(); }, &selection, "Events"),
                                52))
                        .gameObject();
    ui.levelsBtn = &CaptionOffEnds(CaptionSize(PressButton(root, "levelsBtn", {-220.0f, -600.0f}, {380.0f, 130.0f}, FwPic(FwArt::LevelsTab),
                                            [&selection] { selection.NormalLevels(); }, &selection, "Levels"),
                                52))
                        .gameObject();
    ui.levelsBtn->SetActive(false);
    CaptionOffEnds(CaptionSize(PressButton(root, "PlayLevel", {220.0f, -600.0f}, {380.0f, 130.0f}, FwPic(FwArt::Button),
                                           [&selection] { selection.PlayLevel(); }, &selection, "PLAY"),
                               60));
    BuildUnlockPanel(root, selection);
    const FrameworkLoading loading = FrameworkLoadingScreen(root, "barFill", "loadProgressText");
    ui.loadingPanel = loading.panel;
    ui.barFill = loading.bar;
    ui.loadProgressText = loading.progress;
    // A level's load first waits for its advert: the empty bar says where it stands.
    loading.progress->text = "0%";
}

}  // namespace content
