#include "content/content_builder.h"

#include <algorithm>

#include "ads/ga_manager.h"
#include "ads/my_ads_manager.h"
#include "ads/network_a_handlers.h"
#include "content/game_art.h"
#include "core/screen_notice.h"
#include "core/sound_settings.h"

namespace content {

engine::GameObject& Group(engine::GameObject& parent, const std::string& name, glm::vec2 at) {
    engine::GameObject& object = parent.AddChild(name);
    object.transform.localPosition = glm::vec3(at, 0.0f);
    return object;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       const engine::Sprite& sprite, bool catchesPresses) {
    auto& image = Group(parent, name, at).AddComponent<engine::Image>();
    image.size = size;
    image.sprite = sprite;
    image.raycastTarget = catchesPresses;
    return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                    const std::string& text, int fontSize) {
    auto& label = Group(parent, name, at).AddComponent<engine::Text>();
    label.size = size;
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

engine::FocusRole FocusRoleOf(const std::string& name) {
    // A name ending in '*' stands for every name that starts with what comes before it.
    struct Entry {
        const char* name;
        engine::FocusRole role;
    };
    using R = engine::FocusRole;
    static const Entry kRoles[] = {
        // The screens' ways back.
        {"Home", R::Back}, {"BackBtn", R::Back},
        // Each overlay's safe way out: the back key closes the topmost overlay first.
        {"HideSettings", R::Back}, {"HideBackups", R::Back}, {"CancelRestore", R::Back}, {"CloseWardrobe", R::Back}, {"CancelClear", R::Back},
        {"HideWhy", R::Back}, {"HideDaily", R::Back}, {"HideReading", R::Back}, {"HideResetDialogue", R::Back}, {"HideExitDialogue", R::Back}, {"HideHelp", R::Back},
        {"CancleBtn", R::Back}, {"CancelPopup", R::Back},
        // Where the first key press of a screen lands.
        {"Play(LookSelection)", R::Main}, {"itemInfo0", R::Main}, {"LetsStartBtn", R::Main}, {"CatagoryImage*", R::Main},
        {"Yes", R::Main}, {"PlayBtn", R::Main}, {"nextBtn", R::Main}, {"PlayLevel", R::Main}, {"StartPlaying", R::Main},
        {"ResumeGame", R::Main}, {"NextLevel", R::Main}, {"RetryLevel", R::Main},
    };
    for (const Entry& e : kRoles) {
        const std::string_view pattern = e.name;
        if (pattern.ends_with('*') ? std::string_view(name).starts_with(pattern.substr(0, pattern.size() - 1))
                                   : name == pattern)
            return e.role;
    }
    return R::None;
}

engine::Button& PressButton(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                            const engine::Sprite& sprite, std::function<void()> action, const engine::Object* owner,
                            const std::string& caption) {
    engine::Image& face = Picture(parent, name, at, size, sprite, true);
    auto& button = face.gameObject().AddComponent<engine::Button>();
    button.focusRole = FocusRoleOf(name);
    if (action) button.onClick.AddListener(std::move(action), owner);
    if (!caption.empty()) {
        // On the button itself, drawn over its face.
        auto& label = face.gameObject().AddComponent<engine::Text>();
        label.size = size;
        label.text = caption;
        label.fontSize = 40;
        label.bold = true;
    }
    return button;
}

engine::Button& CaptionSize(engine::Button& button, int fontSize) {
    if (auto* caption = button.gameObject().GetComponent<engine::Text>()) caption->fontSize = fontSize;
    return button;
}

// A pill's round ends curve in over half its height on each side; at the height of the
// letters the rim is some 0.3 of the height in from each end. Above and below, the rim and
// the gloss take a tenth of the height each, and Devanagari's marks reach higher than Latin
// capitals. The caption is fitted inside all that, so that a long or tall one (in either
// language, at any text size) shrinks before it touches the rim.
engine::Button& CaptionOffEnds(engine::Button& pill) {
    auto* caption = pill.gameObject().GetComponent<engine::Text>();
    const auto* face = pill.gameObject().GetComponent<engine::Image>();
    // Kept one line high for its own size, so that a long caption shrinks on one line rather
    // than breaking into two that fill the pill from rim to rim.
    const float oneLine = caption ? 2.2f * static_cast<float>(caption->fontSize) : 0.0f;
    if (caption && face) caption->size = {face->size.x - 0.6f * face->size.y, std::min(0.8f * face->size.y, oneLine)};
    return pill;
}

engine::Button& CaptionClearOfIcon(engine::Button& pill) {
    CaptionOffEnds(pill);
    auto* caption = pill.gameObject().GetComponent<engine::Text>();
    const auto* face = pill.gameObject().GetComponent<engine::Image>();
    // The pill's art is stretched to the button, and its coin ends 81 of its 320 units from
    // the left rim: the caption, centred, keeps as clear of the right end. Measured on the
    // width, not the height, so that a short caption fits on one line at the readable size
    // even while the pill pulses smaller.
    constexpr float kCoinEnd = 81.0f / 320.0f;
    if (caption && face) caption->size.x = face->size.x * (1.0f - 2.0f * kCoinEnd);
    return pill;
}

engine::Image& Screen(engine::GameObject& parent, const std::string& name, const engine::Sprite& sprite) {
    return Picture(parent, name, {0.0f, 0.0f}, kCanvasSize, sprite, true);
}

engine::AudioSource& Sound(engine::GameObject& parent, const std::string& name, const std::string& clip) {
    auto& source = parent.AddChild(name).AddComponent<engine::AudioSource>();
    source.clip = clip;
    return source;
}

engine::AudioSource& Music(engine::Scene& scene, const std::string& clip) {
    auto& source = scene.CreateObject("Music").AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.playOnAwake = true;
    source.volume = 0.6f;
    return source;
}

engine::GameObject& MessagePanel(engine::GameObject& parent, const std::string& name, const std::string& message,
                                 const std::string& closeButtonName) {
    engine::GameObject& panel = Screen(parent, name, Pic(Art::Dim)).gameObject();
    engine::GameObject& dialog = Picture(panel, name + "Dialog", {0.0f, 0.0f}, {860.0f, 560.0f}, Pic(Art::Dialog)).gameObject();
    Label(dialog, name + "Message", {0.0f, 80.0f}, {760.0f, 240.0f}, message, 52);
    engine::Ref<engine::GameObject> self = &panel;
    CaptionOffEnds(PressButton(panel, closeButtonName, {0.0f, -160.0f}, {320.0f, 120.0f}, Pic(Art::CloseButton),
                               [self] {
                                   if (self) self->SetActive(false);
                               },
                               &panel, "OK"))
        .focusRole = engine::FocusRole::Back;
    panel.SetActive(false);
    return panel;
}

Strip ScrollStrip(engine::GameObject& parent, const std::string& viewName, const std::string& contentName, glm::vec2 at,
                  glm::vec2 size) {
    engine::GameObject& viewObject = Group(parent, viewName, at);
    auto& view = viewObject.AddComponent<engine::ScrollView>();
    view.size = size;
    view.horizontal = true;
    engine::GameObject& strip = Group(viewObject, contentName);
    view.content = &strip;
    return {&view, &strip};
}

glm::vec2 StripSlot(const Strip&, int index, float pitch) { return {static_cast<float>(index) * pitch, 0.0f}; }

void RestAtStart(const Strip& strip, float entryWidth) {
    strip.content->transform.localPosition.x = -strip.view->size.x * 0.5f + entryWidth * 0.5f;
}

LoadingScreenParts LoadingScreen(engine::GameObject& parent, const std::string& panelName) {
    engine::GameObject& panel = Screen(parent, panelName, Pic(Art::LoadingBackground)).gameObject();
    Label(panel, "LoadingText", {0.0f, -420.0f}, {800.0f, 100.0f}, "Loading...", 56);
    Picture(panel, "BarFrame", {0.0f, -560.0f}, {820.0f, 70.0f}, Pic(Art::LoadingBarFrame));
    auto& fill = Picture(panel, "fillBar", {0.0f, -560.0f}, {800.0f, 50.0f}, Pic(Art::LoadingBarFill));
    auto& character = Picture(panel, "charfillbar", {0.0f, 120.0f}, {520.0f, 900.0f}, Pic(Art::LoadingCharacterFill));
    panel.SetActive(false);
    return {&panel, &fill, &character};
}

void PlaceGameServices(engine::Scene& scene) { PlaceGameServices(scene, Pic(Art::Dialog)); }

void PlaceGameServices(engine::Scene& scene, const engine::Sprite& noticeBacking) {
    scene.CreateObject("GAManager").AddComponent<GAManager>();
    auto& ads = scene.CreateObject("MyAdsManager").AddComponent<MyAdsManager>();
    ads::AttachNetworkAHandlers(ads);
    // Low on the screen, clear of the title areas; it lets every press through.
    engine::GameObject& root = scene.CreateObject("ScreenNotice");
    auto& notice = root.AddComponent<ScreenNotice>();
    engine::Image& panel = Picture(root, "noticePanel", {0.0f, -312.0f}, {960.0f, 130.0f}, noticeBacking);
    notice.panel = &panel.gameObject();
    notice.message = &Label(panel.gameObject(), "noticeText", {0.0f, 0.0f}, {900.0f, 110.0f}, "", 40);
    panel.gameObject().SetActive(false);
    // The player's sound and music settings, applied as the scene starts.
    scene.CreateObject("SoundSettings").AddComponent<SoundSettings>();
}

engine::GameObject& CrossPromotionRow(engine::GameObject& parent, glm::vec2 at, const CrossPromotionActions& actions,
                                      const engine::Object* owner, int perRow) {
    constexpr float kPitch = 146.0f;
    // In two rows the icons are far enough apart for a finger even when drawn smaller.
    constexpr float kRowPitch = 166.0f;
    const float pitch = perRow < 7 ? kRowPitch : kPitch;
    engine::GameObject& row = Group(parent, "CrossPromotion", at);
    for (int slot = 1; slot <= 7; ++slot) {
        const bool second = slot > perRow;
        const int inRow = second ? 7 - perRow : perRow;
        const int index = second ? slot - perRow - 1 : slot - 1;
        const float x = (static_cast<float>(index) - static_cast<float>(inRow - 1) * 0.5f) * pitch;
        const float y = perRow < 7 ? (second ? -0.5f : 0.5f) * kRowPitch : 0.0f;
        PressButton(row, "CP" + std::to_string(slot), {x, y}, {130.0f, 130.0f}, CrossPromotionPic(slot),
                    actions[static_cast<std::size_t>(slot - 1)], owner);
    }
    return row;
}

}  // namespace content
