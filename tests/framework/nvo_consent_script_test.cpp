/*
 * Walks NVO_ConsentScript through first start, refusal, acceptance and later starts. The answer
 * lives in the "IsFirstTime" preference: 0 keeps the dialog coming back, 1 sends the gate straight
 * to the splash scene. Both answers close the dialog and load that scene on the next frame.
 */
#include "framework/nvo_consent_script.h"

#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "platform/engine/application.h"

namespace {

class ConsentTest : public fwtest::FrameworkTest {
protected:
    void LoadGate() {
        LoadFixture([this](engine::Scene& s) {
            auto& root = s.CreateObject("Consent");
            gate = &root.AddComponent<NVO_ConsentScript>();
            gate->SplashScreen = "MySplashScreen";
            gate->PrivacyPolicyLink = "https://site.test/privacy";
            gate->TermConditionsLink = "https://site.test/terms";
            gate->dialog = &root.AddChild("dialog");
            // Hidden at first, so a visible dialog proves that the gate opened it.
            gate->dialog->SetActive(false);
        });
    }
    // Leaves for the splash scene and comes back, as a new start of the game does.
    void Restart() {
        // Lets a scene load already asked for finish before the gate is loaded again. The
        // preferences are then reloaded, so the new gate doesn't rely on what the last run held in
        // memory.
        Frames(1);
        engine::PlayerPrefs::Reload();
        LoadGate();
    }

    NVO_ConsentScript* gate = nullptr;
};

TEST_F(ConsentTest, TheFirstStartRecordsNoConsentAndShowsTheDialog) {
    LoadGate();
    // The key is checked by itself, since a 0 from GetInt might also mean that nothing was
    // recorded.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("IsFirstTime"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstTime"), 0);
    EXPECT_TRUE(gate->dialog->activeSelf());
    // Without an answer the gate must stay where it is, however many frames pass.
    Frames(5);
    EXPECT_EQ(ActiveScene(), "Fixture");
}

TEST_F(ConsentTest, DecliningGoesOnButAsksAgainNextTime) {
    LoadGate();
    gate->No();
    EXPECT_FALSE(gate->dialog->activeSelf());
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MySplashScreen");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstTime"), 0);
    Restart();
    EXPECT_TRUE(gate->dialog->activeSelf());
    EXPECT_EQ(ActiveScene(), "Fixture");
}

TEST_F(ConsentTest, AcceptingIsRememberedAndEveryLaterStartPassesStraightOn) {
    LoadGate();
    gate->Yes();
    EXPECT_FALSE(gate->dialog->activeSelf());
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MySplashScreen");
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.json"));
    // Two starts, because passing through the gate must not change the recorded answer. `gate`
    // isn't read here: its scene has already been left.
    for (int start = 0; start < 2; ++start) {
        // The gate's first frame already leaves for the splash scene, dialog unseen.
        Restart();
        EXPECT_EQ(ActiveScene(), "MySplashScreen");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstTime"), 1);
    }
}

TEST_F(ConsentTest, TheLinksOpenTheirAddresses) {
    LoadGate();
    gate->openPrivacyPolicy();
    gate->openTermPolicy();
    const std::vector<std::string> expected = {"https://site.test/privacy", "https://site.test/terms"};
    EXPECT_EQ(engine::Application::openedURLs(), expected);
}

}  // namespace
