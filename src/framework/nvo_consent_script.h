#pragma once
// The consent gate in front of the framework's chain: on the first start it shows a dialog
// with links to the privacy policy and the terms; accepting is remembered in the stored
// preference "IsFirstTime" and every later start passes straight on to the splash scene.
// Declining goes on too, but the dialog comes back next time.
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class NVO_ConsentScript : public engine::Behaviour {
public:
    static constexpr const char* kConsentKey = "IsFirstTime";

    NVO_ConsentScript() { NoUpdateCalls(); }

    std::string PrivacyPolicyLink;
    std::string TermConditionsLink;
    // The scene loaded after the gate.
    std::string SplashScreen = "SplashScreen";
    engine::Ref<engine::GameObject> dialog;

    void Yes();
    void No();
    void openPrivacyPolicy();
    void openTermPolicy();

protected:
    void Start() override;
};
