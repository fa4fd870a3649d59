// The framework player selection: the player on show with its stat bars, the arrows, the
// buy and play buttons, the buying popup and the loading screen.
#include "content/content_builder.h"
#include "content/framework_art.h"
#include "content/framework_content.h"
#include "framework/nvo_player_selection.h"

namespace content {

namespace {

// One row of the roster. BuildPlayers copies it into a PlayerProperties and derives the unlock
// type from `locked`; `price` is copied whether or not the row is locked.
struct PlayerConfig {
    const char* name;
    int health;
    int damage;
    int range;
    bool locked;
    int price;
};

// The third player is bought with coins.
const PlayerConfig kPlayers[kFwPlayers] = {
    {"Aria", 70, 55, 60, false, 0},
    {"Kai", 55, 80, 45, false, 0},
    {"Zara", 90, 75, 85, true, 1500},
};

// One bar of the stats panel. `fill` is a pointer to member, so the table can name a PlayerStats
// field before any selection exists; BuildStats later applies it to the live object.
struct StatBar {
    const char* caption;
    const char* fillName;
    engine::Ref<engine::Image> PlayerStats::*fill;
    FwArt art;
};

// Listed from top to bottom as drawn. BuildStats loops over a fixed three rows, so a bar added
// here does not appear until that bound is raised too.
const StatBar kStatBars[] = {
    {"Health", "healthFill", &PlayerStats::healthFill, FwArt::HealthFill},
    {"Damage", "damageFill", &PlayerStats::damageFill, FwArt::DamageFill},
    {"Range", "rangeFill", &PlayerStats::rangeFill, FwArt::RangeFill},
};

void BuildPlayers(engine::GameObject& root, NVO_PlayerSelection& selection) {
    // Stands at y 260, the height at which the left and right arrows are placed on the root, so
    // the arrows flank the player.
    engine::GameObject& stage = Group(root, "playerStage", {0.0f, 260.0f});
    // kPlayers is sized by kFwPlayers: raising the count without adding a row still compiles and
    // leaves a row of zeros with a null name.
    for (int i = 0; i < kFwPlayers; ++i) {
        const PlayerConfig& c = kPlayers[i];
        PlayerProperties player;
        player.playerName = c.name;
        player.playerHealth = c.health;
        player.playerDamage = c.damage;
        player.playerRange = c.range;
        player.isLocked = c.locked;
        // Aria and Kai get `none` and a price of 0; Zara gets `withCoins` and 1500.
        player.unlockType = c.locked ? UnlockType::withCoins : UnlockType::none;
        player.unlockCoins = c.price;
        // The models are stacked in one place and this function hides none of them, so showing a
        // single player is the selection's job.
        engine::GameObject& model =
            Picture(stage, "playerProps" + std::to_string(i) + ".playerObject", {0.0f, 0.0f}, {460.0f, 680.0f}, PlayerPic(i))
                .gameObject();
        // A child of the model, so it shows and hides with it. The picture is 680 tall and ends at
        // -340; the tag, 80 high around -380, starts right there.
        Label(model, "nameTag", {0.0f, -380.0f}, {460.0f, 80.0f}, c.name, 52);
        player.playerObject = &model;
        // Pushed once playerObject is set. The index in playerProps is the row number in kPlayers,
        // so reordering the table renumbers the players.
        selection.playerProps.push_back(player);
    }
}

void BuildStats(engine::GameObject& root, NVO_PlayerSelection& selection) {
    engine::GameObject& stats = Group(root, "playerStatsPanel", {0.0f, -300.0f});
    selection.playerStats.playerName = &Label(stats, "playerName", {0.0f, 150.0f}, {600.0f, 80.0f}, "", 48);
    for (int row = 0; row < 3; ++row) {
        const StatBar& bar = kStatBars[row];
        // The rows fall at 40, -50 and -140.
        const float y = 40.0f - 90.0f * static_cast<float>(row);
        Label(stats, std::string(bar.caption) + "Caption", {-330.0f, y}, {260.0f, 70.0f}, bar.caption, 42);
        // Made before the fill so that it lies beneath it. At 560 by 50 against 540 by 34 it
        // leaves a rim of 10 at the ends and 8 above and below.
        Picture(stats, std::string(bar.fillName) + "Back", {110.0f, y}, {560.0f, 50.0f}, FwPic(FwArt::StatBack));
        // `.*` binds looser than the dots, so this reads as playerStats.*(bar.fill): the field the
        // row names receives the new picture.
        selection.playerStats.*bar.fill = &Picture(stats, bar.fillName, {110.0f, y}, {540.0f, 34.0f}, FwPic(bar.art));
    }
}

void BuildBuyingPopup(engine::GameObject& root, NVO_PlayerSelection& selection) {
    PlayerSelectionUI& ui = selection.uIElements;
    engine::GameObject& popup = FrameworkPanel(root, "buyingPopup", {860.0f, 760.0f});
    // Relies on FrameworkPanel having made the window its first child; the pointer is dereferenced
    // without a check. The contents go on the window, so their positions count from its centre.
    engine::GameObject& window = *popup.GetChild(0);
    Label(window, "buyingQuestion", {0.0f, 250.0f}, {760.0f, 100.0f}, "Unlock this player for", 50);
    Picture(window, "requiredCoinsIcon", {-140.0f, 110.0f}, {90.0f, 90.0f}, FwPic(FwArt::CoinIcon));
    ui.requiredCoins = &Label(window, "requiredCoins", {40.0f, 110.0f}, {260.0f, 100.0f}, "", 60);
    ui.notEnoughCoins = &Label(window, "notEnoughCoins", {0.0f, -20.0f}, {760.0f, 80.0f}, "Not enough coins!", 44);
    // Switches off the text component and leaves its object active, so whoever shows the line
    // again must enable the component.
    ui.notEnoughCoins->SetEnabled(false);
    // The lambda holds the selection by reference, so the component has to outlive the button.
    // Both belong to the same root object.
    PressButton(window, "BuyWithCoins", {-190.0f, -230.0f}, {320.0f, 120.0f}, FwPic(FwArt::Button),
                [&selection] { selection.BuyWithCoins(); }, &selection, "Buy");
    PressButton(window, "CancelPopup", {190.0f, -230.0f}, {320.0f, 120.0f}, FwPic(FwArt::CloseButton),
                [&selection] { selection.CancelPopup(); }, &selection, "Cancel");
    // The field keeps the outer popup, not the window, so hiding it takes the whole panel away.
    ui.buyingPopup = &popup;
}

}  // namespace

// Adds the component first, because the buttons capture it, then creates the widgets from back to
// front and stores them in its fields. A field the component reads must be filled here.
void BuildFrameworkPlayerSelection(engine::Scene& scene) {
    PlaceGameServices(scene, FwPic(FwArt::Window));
    engine::GameObject& root = scene.CreateObject("PlayerSelection");
    auto& selection = root.AddComponent<NVO_PlayerSelection>();
    selection.PreviousScene = Scenes::MyMainMenu;
    selection.NextScene = Scenes::MyLevelSelection;
    for (int i = 0; i < kFwAvatars; ++i) selection.playerAvatars.push_back(AvatarPic(i));
    SelectionSounds(root, selection.soundProps, &PlayerSelection_Sounds::purchasingSFX, "purchasingSFX");

    PlayerSelectionUI& ui = selection.uIElements;
    // The first picture on the root, so that everything built after it is drawn over it.
    Picture(root, "selectionBackground", {0.0f, 0.0f}, kCanvasSize, FwPic(FwArt::SelectionBackground));
    engine::GameObject& top = Group(root, "topBar", {0.0f, 820.0f});
    PressButton(top, "BackBtn", {-440.0f, 0.0f}, {140.0f, 140.0f}, FwPic(FwArt::BackIcon),
                [&selection] { selection.BackBtn(); }, &selection);
    ui.profileImg = &Picture(top, "profileImg", {-260.0f, 0.0f}, {140.0f, 140.0f}, AvatarPic(0));
    ui.profileName = &Label(top, "profileName", {-40.0f, 0.0f}, {300.0f, 100.0f}, "", 42);
    ui.totalCoins = &CoinDisplay(top, {330.0f, 0.0f});
    BuildPlayers(root, selection);
    // The arrows are kept as game objects, whereas buyBtn and nextBtn below keep what
    // CaptionOffEnds returns.
    ui.leftBtn = &PressButton(root, "leftBtn", {-430.0f, 260.0f}, {160.0f, 200.0f}, FwPic(FwArt::ArrowLeft),
                              [&selection] { selection.LeftSelectionBtn(); }, &selection)
                      .gameObject();
    ui.rightBtn = &PressButton(root, "rightBtn", {430.0f, 260.0f}, {160.0f, 200.0f}, FwPic(FwArt::ArrowRight),
                               [&selection] { selection.RightSeletionBtn(); }, &selection)
                       .gameObject();
    BuildStats(root, selection);
    // The price label made next gets no field of its own; it hangs under this slot and is reached
    // through it.
    ui.buyingCoinSlot = &Picture(root, "buyingCoinSlot", {0.0f, -600.0f}, {300.0f, 100.0f}, FwPic(FwArt::PriceTag));
    Label(ui.buyingCoinSlot->gameObject(), "price", {30.0f, 0.0f}, {220.0f, 80.0f}, "", 46);
    // Buy and play share the spot; the shown player decides which one is there.
    // The screen's main control, its caption as large as the pill carries below the gloss.
    ui.buyBtn = &CaptionOffEnds(CaptionSize(PressButton(root, "buyBtn", {0.0f, -760.0f}, {460.0f, 160.0f}, FwPic(FwArt::Button),
                                                        [&selection] { selection.BuyBtn(); }, &selection, "UNLOCK"),
                                            64));
    // The calls run from the inside out: the caption gets its size of 72 before CaptionOffEnds
    // fits it.
    ui.nextBtn = &CaptionOffEnds(CaptionSize(PressButton(root, "nextBtn", {0.0f, -760.0f}, {460.0f, 160.0f}, FwPic(FwArt::Button),
                                                         [&selection] { selection.PlayLevel(); }, &selection, "PLAY"),
                                             72));
    // The popup comes after the page's buttons and the loading screen after the popup, so each
    // covers what was built before it.
    BuildBuyingPopup(root, selection);
    const FrameworkLoading loading = FrameworkLoadingScreen(root, "loadingFillBar", "loadProgressText");
    ui.loadingPanel = loading.panel;
    ui.loadingFillBar = loading.bar;
    ui.loadProgressText = loading.progress;
}

}  // namespace content
