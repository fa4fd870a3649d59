/*
 * Makes the pieces that several framework scenes have in common: looping music, presses with a
 * sound, the coin display, the loading screen and windowed panels. Each builder adds its objects
 * to the given parent and returns what the caller has to keep, such as the label to update. Panels
 * and the loading screen are returned switched off, so a scene must activate them to show them.
 */
#include "content/framework_content.h"

#include "content/content_builder.h"
#include "content/framework_art.h"
#include "framework/framework_support.h"

namespace content {

engine::AudioSource& FrameworkMusic(engine::GameObject& parent, const std::string& clip) {
    engine::AudioSource& music = Sound(parent, "bgMusic", clip);
    music.loop = true;
    music.playOnAwake = true;
    music.volume = 0.6f;
    return music;
}

std::function<void()> WithSound(engine::Ref<engine::AudioSource> sound, std::function<void()> action) {
    // The sound reference and the action are kept by value, so the returned function can outlive
    // this call. The action must not be empty, as calling an empty std::function throws.
    return [sound, action = std::move(action)] {
        framework::PlaySound(sound);
        action();
    };
}

engine::Text& CoinDisplay(engine::GameObject& parent, glm::vec2 at) {
    engine::GameObject& frame = Picture(parent, "coinDisplay", at, {300.0f, 110.0f}, FwPic(FwArt::CoinFrame)).gameObject();
    Picture(frame, "coinIcon", {-105.0f, 0.0f}, {80.0f, 80.0f}, FwPic(FwArt::CoinIcon));
    // The label spans x -65 to 135, starting just where the icon ends. "000" stands until a
    // balance is written.
    return Label(frame, "totalCoins", {35.0f, 0.0f}, {200.0f, 90.0f}, "000", 48);
}

FrameworkLoading FrameworkLoadingScreen(engine::GameObject& parent, const std::string& barName,
                                        const std::string& progressName) {
    engine::GameObject& panel = Screen(parent, "loadingPanel", FwPic(FwArt::Dim)).gameObject();
    Picture(panel, "loadingLogo", {0.0f, 300.0f}, {600.0f, 600.0f}, FwPic(FwArt::Logo));
    Label(panel, "loadingCaption", {0.0f, -300.0f}, {800.0f, 100.0f}, "Loading...", 56);
    Picture(panel, "loadingBarBack", {0.0f, -420.0f}, {820.0f, 70.0f}, FwPic(FwArt::BarBack));
    engine::Image& bar = Picture(panel, barName, {0.0f, -420.0f}, {800.0f, 50.0f}, FwPic(FwArt::BarFill));
    bar.SetFillAmount(0.0f);
    engine::Text& progress = Label(panel, progressName, {0.0f, -520.0f}, {400.0f, 80.0f}, "", 44);
    panel.SetActive(false);
    return {&panel, &bar, &progress};
}

engine::GameObject& FrameworkPanel(engine::GameObject& parent, const std::string& name, glm::vec2 windowSize) {
    engine::GameObject& panel = Screen(parent, name, FwPic(FwArt::Dim)).gameObject();
    // Must stay the first child added, because callers fetch the window with GetChild(0).
    Picture(panel, name + "Window", {0.0f, 0.0f}, windowSize, FwPic(FwArt::Window));
    panel.SetActive(false);
    return panel;
}

}  // namespace content
