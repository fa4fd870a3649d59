/*
 * Decides on Start between asking and moving on, and gives the dialog's answers and links their
 * handlers; Yes and No both lead to the scene named in SplashScreen.
 */
#include "framework/nvo_consent_script.h"

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/files/prefs.h"

void NVO_ConsentScript::Start() {
    if (!engine::PlayerPrefs::HasKey(kConsentKey)) engine::PlayerPrefs::SetInt(kConsentKey, 0);
    if (engine::PlayerPrefs::GetInt(kConsentKey) != 0) {
        // No writes no preference, so it also serves as the way on after an earlier yes.
        No();
        return;
    }
    dialog->SetActive(true);
}

void NVO_ConsentScript::Yes() {
    // The preferences store writes itself on every change.
    engine::PlayerPrefs::SetInt(kConsentKey, 1);
    engine::SceneManager::LoadScene(SplashScreen);
    dialog->SetActive(false);
}

void NVO_ConsentScript::No() {
    dialog->SetActive(false);
    engine::SceneManager::LoadScene(SplashScreen);
}

void NVO_ConsentScript::openPrivacyPolicy() { engine::Application::OpenURL(PrivacyPolicyLink); }

void NVO_ConsentScript::openTermPolicy() { engine::Application::OpenURL(TermConditionsLink); }
