// The framework main menu: profile and balance at the top, play, the store and the small
// buttons, and the settings, help, profile, exit and loading panels over them.
#include <memory>

#include "content/backups_content.h"
#include "content/reading_content.h"
#include "content/content_builder.h"
#include "content/framework_art.h"
#include "content/framework_content.h"
#include "core/screen_notice.h"
#include "framework/nvo_main_menu.h"
#include "platform/engine/engine.h"
#include "platform/widgets/input_field.h"

namespace content {

namespace {

using Action = void (NVO_MainMenu::*)();

// One settings row: its label and the two on/off pairs' places. Both objects of a pair sit
// on the same spot; the menu shows one of them.
struct ToggleRow {
    // Shown as the row's label and, with "Caption" added, used as that label's object name, so
    // "Sound" gives "SoundCaption".
    const char* caption;
    const char* onName;
    // A pointer to a field, not an object: it names which handle in the menu's settings gets the
    // button built for the "on" state. That lets the table stay constant and be read before any
    // button exists.
    engine::Ref<engine::GameObject> Settings_Props::*on;
    const char* offName;
    engine::Ref<engine::GameObject> Settings_Props::*off;
    // Both objects of the pair run this one method, so it is told nothing about which of the two
    // was pressed.
    Action action;
};

// The order here is the order on screen, from the top down. The loop in BuildSettingsPanel counts
// to a literal 3, so a new row needs that bound changed and room made: a fourth row would fall at
// 460 - 480 = -20, on top of the Controls caption at -10.
const ToggleRow kToggleRows[] = {
    {"Sound", "soundOn", &Settings_Props::soundOn, "soundOff", &Settings_Props::soundOff, &NVO_MainMenu::AdjustSound},
    {"Music", "musicOn", &Settings_Props::musicOn, "musicOff", &Settings_Props::musicOff, &NVO_MainMenu::AdjustMusic},
    {"Vibration", "vibrationOn", &Settings_Props::vibrationOn, "vibrationOff", &Settings_Props::vibrationOff,
     &NVO_MainMenu::AdjustVibration},
};

// Builds one button of an on/off pair and writes its object into the given field, which is a
// reference into the menu's settings, so the menu can reach it afterwards. The menu's click sound
// must already be set, because it is read here and not at the press.
void Toggle(engine::GameObject& parent, NVO_MainMenu& menu, const std::string& name, glm::vec2 at, FwArt art,
            Action action, engine::Ref<engine::GameObject>& field) {
    engine::Ref<engine::AudioSource> click = menu.defaultBtn_SFX;
    // The action is captured by value because the parameter is gone by the time of a press. The
    // menu is captured by reference, so it has to outlive the button.
    field = &PressButton(parent, name, at, {200.0f, 110.0f}, FwPic(art), WithSound(click, [&menu, action] { (menu.*action)(); }),
                         &menu)
                 .gameObject();
}

// Over the settings: the erasing choice in the warning red, keeping everything in the safe green.
engine::GameObject& BuildResetDialogue(engine::GameObject& root, NVO_MainMenu& menu) {
    engine::GameObject& panel = FrameworkPanel(root, "ResetDialogue", {880.0f, 680.0f});
    // The contents go on the panel's first child, the window, while opening and closing act on the
    // outer panel. The other panel builders here rely on the same child order.
    engine::GameObject& window = *panel.GetChild(0);
    Label(window, "resetTitle", {0.0f, 220.0f}, {780.0f, 100.0f}, "Start again?", 60);
    Label(window, "resetWarning", {0.0f, 70.0f}, {780.0f, 160.0f}, "This erases your coins and unlocks", 46);
    // The handlers copy this handle, so they still have it after the function returns and can test
    // it before use.
    engine::Ref<engine::GameObject> self = &panel;
    PressButton(window, "ResetSaveData", {-200.0f, -190.0f}, {340.0f, 130.0f}, FwPic(FwArt::WarningButton),
                WithSound(menu.defaultBtn_SFX,
                          [&menu, self] {
                              // The erasing comes first and the dialogue is hidden afterwards; the
                              // handle is tested only then, in case the reset has taken the panel
                              // away.
                              menu.ResetSaveData();
                              if (self) self->SetActive(false);
                          }),
                &menu, "Erase");
    // Keeping the data needs no call to the menu: the handler just hides the dialogue.
    PressButton(window, "HideResetDialogue", {200.0f, -190.0f}, {340.0f, 130.0f}, FwPic(FwArt::CloseButton),
                WithSound(menu.defaultBtn_SFX, [self] {
                    if (self) self->SetActive(false);
                }),
                &menu, "Keep");
    return panel;
}

// Builds the settings window from the top down and fills the menu's on/off handles through Toggle.
// The reset question becomes a panel of its own under the root, made after this one. The panel is
// returned because the main panel's settings button needs it and it is not stored in the menu.
engine::GameObject& BuildSettingsPanel(engine::GameObject& root, NVO_MainMenu& menu) {
    // Tall enough for the on/off rows, the hands, a row each for the backups and the language,
    // and Reset beside Close, every control a finger's breadth from the next.
    engine::GameObject& panel = FrameworkPanel(root, "settingsPanel", {900.0f, 1500.0f});
    engine::GameObject& window = *panel.GetChild(0);
    Label(window, "settingsTitle", {0.0f, 630.0f}, {700.0f, 100.0f}, "Settings", 64);
    for (int row = 0; row < 3; ++row) {
        const ToggleRow& r = kToggleRows[row];
        // The rows' centres fall at 460, 300 and 140. With buttons 110 high, 50 units stay free
        // between one row and the next.
        const glm::vec2 at{180.0f, 460.0f - 160.0f * static_cast<float>(row)};
        Label(window, std::string(r.caption) + "Caption", {-200.0f, at.y}, {360.0f, 100.0f}, r.caption, 52);
        // The field pointer is applied to this menu's settings here, which turns the table's entry
        // into the real handle that Toggle fills.
        Toggle(window, menu, r.onName, at, FwArt::ToggleOn, r.action, menu.settingsProps.*r.on);
        Toggle(window, menu, r.offName, at, FwArt::ToggleOff, r.action, menu.settingsProps.*r.off);
    }
    Label(window, "ControlsCaption", {0.0f, -10.0f}, {600.0f, 90.0f}, "Controls", 52);
    Settings_Props& p = menu.settingsProps;
    // Each hand's two objects share one of these places, as in the rows above. The centres are 360
    // apart and the buttons 200 wide, which leaves 160 between the hands.
    const glm::vec2 left{-180.0f, -130.0f}, right{180.0f, -130.0f};
    // Unlike the rows above, the two sides have separate methods: either object of the left pair
    // calls LeftControls, and either object of the right pair calls RightControls.
    Toggle(window, menu, "leftControlOn", left, FwArt::LeftHand, &NVO_MainMenu::LeftControls, p.leftControlOn);
    Toggle(window, menu, "leftControlOff", left, FwArt::ToggleOff, &NVO_MainMenu::LeftControls, p.leftControlOff);
    Toggle(window, menu, "rightControlOn", right, FwArt::RightHand, &NVO_MainMenu::RightControls, p.rightControlOn);
    Toggle(window, menu, "rightControlOff", right, FwArt::ToggleOff, &NVO_MainMenu::RightControls, p.rightControlOff);
    // Reset erases everything the player has won, so it only asks first.
    engine::Ref<engine::GameObject> question = &BuildResetDialogue(root, menu);
    CaptionOffEnds(PressButton(window, "ShowResetDialogue", {-200.0f, -570.0f}, {340.0f, 110.0f}, FwPic(FwArt::WarningButton),
                               WithSound(menu.defaultBtn_SFX, [question] {
                                   if (question) question->SetActive(true);
                               }),
                               &menu, "Reset"));
    engine::Ref<engine::GameObject> self = &panel;
    CaptionOffEnds(PressButton(window, "HideSettings", {200.0f, -570.0f}, {340.0f, 110.0f}, FwPic(FwArt::CloseButton),
                               WithSound(menu.defaultBtn_SFX, [self] { self->SetActive(false); }), &menu, "Close"));
    // The backups of the progress, in a list over the panel.
    auto backupsPanel = std::make_shared<engine::Ref<engine::GameObject>>();
    // This button is made before the panel it opens. It therefore captures a shared slot that is
    // filled further down; a plain handle captured by value here would stay empty for good.
    CaptionOffEnds(PressButton(window, "ShowBackups", {0.0f, -270.0f}, kSettingsRowButton, FwPic(FwArt::Button),
                               WithSound(menu.defaultBtn_SFX,
                                         [backupsPanel] {
                                             // Tests the handle inside the slot, not the slot
                                             // itself, so a press does nothing while no panel is
                                             // there.
                                             if (*backupsPanel) (*backupsPanel)->SetActive(true);
                                         }),
                               &menu, "Backups"));
    BackupsPanel& backups =
        BuildBackupsPanel(panel, {FwPic(FwArt::Dim), FwPic(FwArt::Window), FwPic(FwArt::Button), FwPic(FwArt::CloseButton),
                           FwPic(FwArt::WarningButton)});
    *backupsPanel = &backups.gameObject();
    // The row sits at -410, which is 140 below the Backups button at -270 and 160 above Reset and
    // Close at -570. It shares the size of the Backups button so the two rows match.
    BuildReadingPanel(panel, window, {0.0f, -410.0f}, kSettingsRowButton,
                      {FwPic(FwArt::Dim), FwPic(FwArt::Window), FwPic(FwArt::Button), FwPic(FwArt::CloseButton)});
    // A restored record brings its own balance and settings.
    backups.onRestored.AddListener(
        [&menu] {
            // The restore happens while this menu is already built, so both steps are run again;
            // otherwise its widgets could go on showing what they were given before.
            menu.InitializeUI();
            menu.SettingsAdjustment();
        },
        &menu);
    return panel;
}

// A panel that a menu button opens and its own button closes.
engine::GameObject& InfoPanel(engine::GameObject& root, NVO_MainMenu& menu, const std::string& name,
                              const std::string& closeName, const std::string& message) {
    engine::GameObject& panel = FrameworkPanel(root, name, {900.0f, 900.0f});
    engine::GameObject& window = *panel.GetChild(0);
    // The message's object is named after the panel, so "HelpScreen" gives "HelpScreenMessage".
    Label(window, name + "Message", {0.0f, 120.0f}, {780.0f, 500.0f}, message, 46);
    engine::Ref<engine::GameObject> self = &panel;
    PressButton(window, closeName, {0.0f, -330.0f}, {340.0f, 110.0f}, FwPic(FwArt::CloseButton),
                WithSound(menu.defaultBtn_SFX, [self] { self->SetActive(false); }), &menu, "Close");
    return panel;
}

// Builds the avatar choice and the name entry, and leaves the handles to the large avatar, the
// typed name and the panel in menu_UI. No closing button is added here: besides the avatars, the
// one button is Save, which calls CreateProfile.
void BuildProfilePanel(engine::GameObject& root, NVO_MainMenu& menu) {
    MainMenu_UI& ui = menu.menu_UI;
    engine::GameObject& panel = FrameworkPanel(root, "profilePanel", {940.0f, 1500.0f});
    engine::GameObject& window = *panel.GetChild(0);
    Label(window, "profileTitle", {0.0f, 640.0f}, {700.0f, 100.0f}, "Your profile", 64);
    ui.ReplaceableAvatar = &Picture(window, "ReplaceableAvatar", {0.0f, 380.0f}, {320.0f, 320.0f}, AvatarPic(0));
    // Indexes 0 to 3 fall at -315, -105, 105 and 315, even about the centre; a fifth would be
    // centred at 525, past the window's half width of 470. The index is captured by value, and it
    // picks the same picture as that entry of the menu's playerAvatars.
    for (int i = 0; i < kFwAvatars; ++i)
        PressButton(window, "SelectAvatar(" + std::to_string(i) + ")", {-315.0f + 210.0f * static_cast<float>(i), 80.0f},
                    {180.0f, 180.0f}, AvatarPic(i), [&menu, i] { menu.SelectAvatar(i); }, &menu);
    engine::Image& fieldFace = Picture(window, "NameField", {0.0f, -160.0f}, {760.0f, 130.0f}, FwPic(FwArt::NameField), true);
    auto& field = fieldFace.gameObject().AddComponent<engine::InputField>();
    // The field takes its size from the picture it sits on, so resizing the picture is enough to
    // keep the two alike.
    field.size = fieldFace.size;
    // The same 16 is written out in the counter's starting text below, so the two have to change
    // together.
    field.characterLimit = 16;
    ui.inputName = &Label(fieldFace.gameObject(), "inputName", {0.0f, 0.0f}, {720.0f, 110.0f}, "", 52);
    // The field and the menu share this one label: what the field puts in it is what the menu
    // finds in inputName.
    field.textComponent = ui.inputName;
    field.placeholder = &Label(fieldFace.gameObject(), "namePlaceholder", {0.0f, 0.0f}, {720.0f, 110.0f}, "Type your name", 44);
    // The limit shows as the name is typed, so that a long name is not cut without a sign.
    engine::Text& count = Label(window, "nameLength", {250.0f, -265.0f}, {260.0f, 60.0f}, "0 / 16", 36);
    // The label is 260 wide and centred at 250, so its right edge is at 380, level with the right
    // edge of the 760-wide name field.
    count.alignment = engine::TextAnchor::Right;
    field.characterCount = &count;
    PressButton(window, "CreateProfile", {0.0f, -460.0f}, {420.0f, 130.0f}, FwPic(FwArt::Button),
                [&menu] { menu.CreateProfile(); }, &menu, "Save");
    ui.profilePanel = &panel;
}

// Has to run before BuildMenuPanel, which copies the ExitDialogue handle set at the end here into
// the exit button's handler.
void BuildExitDialogue(engine::GameObject& root, NVO_MainMenu& menu) {
    engine::GameObject& panel = FrameworkPanel(root, "ExitDialogue", {860.0f, 620.0f});
    engine::GameObject& window = *panel.GetChild(0);
    Label(window, "exitQuestion", {0.0f, 120.0f}, {760.0f, 200.0f}, "Leave the game?", 56);
    PressButton(window, "Exit", {-190.0f, -170.0f}, {320.0f, 120.0f}, FwPic(FwArt::WarningButton),
                WithSound(menu.defaultBtn_SFX, [&menu] { menu.Exit(); }), &menu, "Yes");
    engine::Ref<engine::GameObject> self = &panel;
    PressButton(window, "HideExitDialogue", {190.0f, -170.0f}, {320.0f, 120.0f}, FwPic(FwArt::CloseButton),
                WithSound(menu.defaultBtn_SFX, [self] { self->SetActive(false); }), &menu, "No");
    menu.menu_UI.ExitDialogue = &panel;
}

// Opens one of the menu's panels from a button of the main panel.
std::function<void()> Opens(NVO_MainMenu& menu, engine::Ref<engine::GameObject> panel) {
    // The handle is copied when the button is built, so the panel must exist by then; setting the
    // menu's field later would not reach this handler.
    return WithSound(menu.defaultBtn_SFX, [panel] {
        if (panel) panel->SetActive(true);
    });
}

// Built after the panels it opens, then put right above the background, beneath them.
void BuildMenuPanel(engine::GameObject& root, NVO_MainMenu& menu, engine::GameObject& settingsPanel) {
    MainMenu_UI& ui = menu.menu_UI;
    engine::GameObject& panel = Group(root, "menuPanel");
    ui.menuPanel = &panel;
    // The avatar and the name are children of this button and fit side by side within its width of
    // 420: the picture spans -205 to -75 and the name -60 to 200.
    auto& profile = PressButton(panel, "ShowProfile", {-300.0f, 820.0f}, {420.0f, 160.0f}, FwPic(FwArt::ProfileFrame),
                                [&menu] { menu.ShowProfile(); }, &menu);
    ui.profileImg = &Picture(profile.gameObject(), "profileImg", {-140.0f, 0.0f}, {130.0f, 130.0f}, AvatarPic(0));
    ui.profileName = &Label(profile.gameObject(), "profileName", {70.0f, 0.0f}, {260.0f, 100.0f}, "", 40);
    ui.totalCoins = &CoinDisplay(panel, {330.0f, 820.0f});
    Picture(panel, "menuTitle", {0.0f, 420.0f}, {860.0f, 420.0f}, FwPic(FwArt::Title));
    // The screen's main control, its caption as large as the pill carries below the gloss.
    CaptionOffEnds(CaptionSize(PressButton(panel, "PlayBtn", {0.0f, -80.0f}, {520.0f, 200.0f}, FwPic(FwArt::Button),
                                           WithSound(menu.playBtn_SFX, [&menu] { menu.PlayBtn(); }), &menu, "PLAY"),
                               84));
    // The store is the player selection, where players are bought.
    auto& store = PressButton(panel, "storeBtn", {-300.0f, -420.0f}, {220.0f, 220.0f}, FwPic(FwArt::StoreIcon),
                              WithSound(menu.defaultBtn_SFX,
                                        [] { engine::SceneManager::LoadScene(SceneName(Scenes::MyPlayerSelection)); }),
                              &menu);
    ui.storeBtn = &store.gameObject();
    // This panel comes in as a parameter, while the help and exit panels are read from menu_UI,
    // where their handles were stored earlier.
    PressButton(panel, "ShowSettings", {0.0f, -420.0f}, {220.0f, 220.0f}, FwPic(FwArt::SettingsIcon),
                Opens(menu, &settingsPanel), &menu);
    PressButton(panel, "ShowHelp", {300.0f, -420.0f}, {220.0f, 220.0f}, FwPic(FwArt::HelpIcon), Opens(menu, ui.HelpScreen),
                &menu);
    PressButton(panel, "RemoveAds", {-300.0f, -700.0f}, {220.0f, 180.0f}, FwPic(FwArt::RemoveAdsIcon),
                WithSound(menu.defaultBtn_SFX, [&menu] { menu.RemoveAds(); }), &menu);
    // The template's two store buttons lead nowhere yet; a press says so instead of nothing.
    PressButton(panel, "RateUs", {0.0f, -700.0f}, {220.0f, 180.0f}, FwPic(FwArt::RateIcon),
                WithSound(menu.defaultBtn_SFX,
                          [&menu] {
                              menu.RateUs();
                              ScreenNotice::Show("Rating is not set up in this menu yet");
                          }),
                &menu);
    PressButton(panel, "MoreFunBtn", {300.0f, -700.0f}, {220.0f, 180.0f}, FwPic(FwArt::MoreIcon),
                WithSound(menu.defaultBtn_SFX,
                          [&menu] {
                              menu.MoreFunBtn();
                              ScreenNotice::Show("More games are not set up in this menu yet");
                          }),
                &menu);
    PressButton(panel, "ShowExitDialogue", {440.0f, -880.0f}, {140.0f, 120.0f}, FwPic(FwArt::ExitIcon),
                Opens(menu, ui.ExitDialogue), &menu);
    // The background is looked up by its object name and the result is used without a test, so
    // renaming that picture means changing this line too. Taking the index after it moves the
    // group below the panels that were created earlier.
    panel.SetSiblingIndex(root.Find("menuBackground")->GetSiblingIndex() + 1);
}

}  // namespace

// Builds the whole scene in a fixed order: the menu component and its sounds, the background, the
// panels, the main buttons that open them, and the loading screen. Later steps read handles that
// earlier ones stored in the menu, so moving a step can leave a button with an empty handle.
void BuildFrameworkMainMenu(engine::Scene& scene) {
    PlaceGameServices(scene, FwPic(FwArt::Window));
    engine::GameObject& root = scene.CreateObject("MainMenu");
    auto& menu = root.AddComponent<NVO_MainMenu>();
    // Filled in index order, so that entry i is the picture on the button that calls
    // SelectAvatar(i).
    for (int i = 0; i < kFwAvatars; ++i) menu.playerAvatars.push_back(AvatarPic(i));
    menu.NextScene = Scenes::MyPlayerSelection;
    menu.loadTime = 4.0f;
    // The sounds come before any panel because the builders take defaultBtn_SFX from the menu as
    // they run.
    engine::GameObject& audio = Group(root, "Audio");
    menu.bgMusic = &FrameworkMusic(audio, "music_menu");
    menu.defaultBtn_SFX = &Sound(audio, "defaultBtn_SFX", "click");
    menu.playBtn_SFX = &Sound(audio, "playBtn_SFX", "click_play");

    // Made before the panels so that it lies beneath them, and under the name that BuildMenuPanel
    // searches for.
    Picture(root, "menuBackground", {0.0f, 0.0f}, kCanvasSize, FwPic(FwArt::MenuBackground));
    engine::GameObject& settings = BuildSettingsPanel(root, menu);
    menu.menu_UI.HelpScreen =
        &InfoPanel(root, menu, "HelpScreen", "HideHelp",
                   "Pick a player, pick a level and tap every target before the clock runs out. Faster means more coins.");
    BuildProfilePanel(root, menu);
    BuildExitDialogue(root, menu);
    // Runs after the help and exit panels are stored, since it copies both handles into its
    // buttons.
    BuildMenuPanel(root, menu, settings);
    // Last, so that while the next scene loads it covers every button.
    const FrameworkLoading loading = FrameworkLoadingScreen(root, "fillBar", "loadProgressText");
    menu.menu_UI.loadingPanel = loading.panel;
    menu.menu_UI.fillBar = loading.bar;
    menu.menu_UI.loadProgressText = loading.progress;
}

}  // namespace content
