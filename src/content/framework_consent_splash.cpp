// The first two scenes of the framework's chain: the consent gate and the splash screen.
#include "content/content_builder.h"
#include "content/framework_art.h"
#include "content/framework_content.h"
#include "framework/nvo_consent_script.h"
#include "framework/nvo_logo.h"
#include "framework/nvo_splash_screen.h"

namespace content {

namespace {
constexpr const char* kPrivacyPolicy = "https://dressupstudio.example/privacy";
constexpr const char* kTermsAndConditions = "https://dressupstudio.example/terms";
}  // namespace

// Sets up the consent gate on the scene's root, with its links and the scene that follows. The
// dialog comes hidden from FrameworkPanel and is only handed to the gate here, so showing it is
// left to the gate. The four buttons call the gate by reference and name it as their owner, which
// ties their listeners to its life.
void BuildFrameworkConsent(engine::Scene& scene) {
    PlaceGameServices(scene, FwPic(FwArt::Window));
    engine::GameObject& root = scene.CreateObject("Consent");
    auto& gate = root.AddComponent<NVO_ConsentScript>();
    gate.PrivacyPolicyLink = kPrivacyPolicy;
    gate.TermConditionsLink = kTermsAndConditions;
    gate.SplashScreen = SceneName(Scenes::MySplashScreen);
    Picture(root, "consentBackground", {0.0f, 0.0f}, kCanvasSize, FwPic(FwArt::ConsentBackground));
    engine::GameObject& dialog = FrameworkPanel(root, "dialog", {920.0f, 1240.0f});
    // Relies on FrameworkPanel adding the window before anything else. The texts and buttons go on
    // the window, so their positions count from its centre.
    engine::GameObject& window = *dialog.GetChild(0);
    Label(window, "consentTitle", {0.0f, 480.0f}, {800.0f, 110.0f}, "Before you play", 64);
    Label(window, "consentMessage", {0.0f, 200.0f}, {800.0f, 380.0f},
          "We keep your progress on this device and show adverts. Please read and accept our privacy policy and terms.",
          44);
    PressButton(window, "openPrivacyPolicy", {0.0f, -80.0f}, {620.0f, 110.0f}, FwPic(FwArt::SmallButton),
                [&gate] { gate.openPrivacyPolicy(); }, &gate, "Privacy policy");
    PressButton(window, "openTermPolicy", {0.0f, -220.0f}, {620.0f, 110.0f}, FwPic(FwArt::SmallButton),
                [&gate] { gate.openTermPolicy(); }, &gate, "Terms and conditions");
    PressButton(window, "Yes", {-200.0f, -440.0f}, {340.0f, 130.0f}, FwPic(FwArt::Button), [&gate] { gate.Yes(); }, &gate,
                "Accept");
    PressButton(window, "No", {200.0f, -440.0f}, {340.0f, 130.0f}, FwPic(FwArt::CloseButton), [&gate] { gate.No(); },
                &gate, "Not now");
    gate.dialog = &dialog;
}

// Fills the splash screen's properties in place and gives them the objects they drive: the logo
// image, the character fill, the progress bar and the music.
void BuildFrameworkSplash(engine::Scene& scene) {
    PlaceGameServices(scene, FwPic(FwArt::Window));
    engine::GameObject& root = scene.CreateObject("Splash");
    auto& splash = root.AddComponent<NVO_SplashScreen>();
    // A reference, not a copy: the settings below must land in the component itself.
    SplashProperties& props = splash.splashProps;
    props.canBlink = true;
    props.blinkType = BlinkType::onlyOnce;
    props.blinkSpeed = 0.0f;
    props.waitTime = 3.0f;
    props.nextScene = Scenes::MyMainMenu;
    props.playBgMusic = true;
    props.sameBGMInNextScene = false;
    props.bgMusic = &FrameworkMusic(root, "music_splash");
    // FrameworkMusic returns a source that plays on awake, so this has to come after the call;
    // otherwise the music would start with the scene.
    props.bgMusic->playOnAwake = false;
    Picture(root, "splashBackground", {0.0f, 0.0f}, kCanvasSize, FwPic(FwArt::SplashBackground));
    props.splashImage = &Picture(root, "splashImage", {0.0f, 250.0f}, {700.0f, 700.0f}, FwPic(FwArt::Logo));
    props.splashImage->gameObject().AddComponent<NVO_Logo>();
    props.charFillBar = &Picture(root, "charFillBar", {0.0f, -350.0f}, {240.0f, 240.0f}, FwPic(FwArt::CharacterFill));
    // The character picture starts empty, ready to be filled.
    props.charFillBar->SetFillAmount(0.0f);
    // Shares its centre with the fill bar and is 20 units larger each way, which leaves a rim of
    // 10 all round.
    Picture(root, "splashBarBack", {0.0f, -560.0f}, {820.0f, 70.0f}, FwPic(FwArt::BarBack));
    props.fillBar = &Picture(root, "fillBar", {0.0f, -560.0f}, {800.0f, 50.0f}, FwPic(FwArt::BarFill));
}

}  // namespace content
