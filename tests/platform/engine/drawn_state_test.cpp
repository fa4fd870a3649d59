// The watch over what the scenes show: a still scene reports no change, and each kind of
// change to something drawn reports one; ambient motion is reported apart.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/drawn_state.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {

// The pointers are set again by each SetUp and belong to the scene, so they are valid only until
// the next TearDown.
class DrawnStateTest : public testsupport::EngineTest {
protected:
    // A backdrop, a panel with a picture and a label, and a pulsing button: the shape of a menu.
    void SetUp() override {
        EngineTest::SetUp();
        backdrop = &Object("Backdrop").AddComponent<engine::Image>();
        backdrop->size = {1080.0f, 1920.0f};
        backdrop->sprite = "menu/background";
        panel = &Object("Panel");
        picture = &panel->AddChild("Picture").AddComponent<engine::Image>();
        picture->sprite = "menu/title";
        label = &panel->AddChild("Label").AddComponent<engine::Text>();
        label->text = "PLAY";
        pulse = &Object("Pulse");
        // Marks the object so that its motion is reported as ambient instead of drawn.
        pulse->ambientMotion = true;
        pulse->AddComponent<engine::Image>().sprite = "menu/play";
        Frames(1);
        // Uses up the first look, which reports a change in any case, so each test starts from a
        // known picture.
        watch.Look();
    }

    engine::DrawnState watch;
    engine::Image* backdrop = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* pulse = nullptr;
};

TEST_F(DrawnStateTest, TheFirstLookReportsAChangeAndAStillSceneNoneAfterIt) {
    // A separate watch is needed, because the fixture's own has already looked.
    engine::DrawnState fresh;
    EXPECT_TRUE(fresh.Look().drawn);
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        const auto changes = watch.Look();
        EXPECT_FALSE(changes.drawn) << "frame " << frame;
        EXPECT_FALSE(changes.ambient) << "frame " << frame;
    }
}

TEST_F(DrawnStateTest, EachKindOfChangeToSomethingDrawnReportsOne) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The lambdas reach the widgets through the fixture, so they follow the pointers after each
    // rebuild. The last two rows show that on an ambient object only motion is set apart: hiding
    // it or changing its sprite still counts as drawn.
    const Case cases[] = {
        {"position", [&] { panel->transform.localPosition.x += 10.0f; }},
        {"turn", [&] { panel->transform.localEulerAngles.z = 15.0f; }},
        {"scale", [&] { picture->transform().localScale = glm::vec3(1.2f); }},
        {"depth", [&] { panel->transform.localPosition.z = -50.0f; }},
        {"size", [&] { picture->size.x = 300.0f; }},
        {"sprite", [&] { picture->sprite = "menu/other"; }},
        {"colour", [&] { picture->color.a = 0.5f; }},
        {"fill", [&] { picture->SetFillAmount(0.4f); }},
        {"text", [&] { label->text = "GO"; }},
        {"text colour", [&] { label->color = {1.0f, 0.0f, 0.0f, 1.0f}; }},
        {"object hidden", [&] { panel->SetActive(false); }},
        {"component disabled", [&] { label->SetEnabled(false); }},
        {"object added", [&] { Object("Badge").AddComponent<engine::Image>().sprite = "menu/badge"; }},
        {"object destroyed", [&] { engine::Destroy(panel); }},
        {"drawing order", [&] { backdrop->gameObject().SetAsLastSibling(); }},
        {"scene", [&] { engine::Engine::Get().NewScene("Other"); }},
        {"pulse shown", [&] { pulse->SetActive(false); }},
        {"pulse sprite", [&] { pulse->GetComponent<engine::Image>()->sprite = "menu/play_pressed"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the scene by hand, so that one case, such as the destroyed panel, can't affect
        // the next. Calling TearDown first keeps the pairs matched, and the framework's own final
        // TearDown closes the last SetUp.
        TearDown();
        SetUp();
        c.change();
        Frames(1);
        EXPECT_TRUE(watch.Look().drawn);
        // A change is reported once: the look above took in the new state, so the next frame must
        // be quiet.
        Frames(1);
        EXPECT_FALSE(watch.Look().any());
    }
}

TEST_F(DrawnStateTest, AmbientMotionIsReportedApartFromWhatElseIsDrawn) {
    // Only the scale changes, so the report must be ambient alone.
    pulse->transform.localScale = glm::vec3(0.95f);
    Frames(1);
    auto changes = watch.Look();
    EXPECT_TRUE(changes.ambient);
    EXPECT_FALSE(changes.drawn);
    // A label on the pulsing object moves with it, as ambient motion.
    pulse->AddChild("Caption").AddComponent<engine::Text>().text = "PLAY";
    Frames(1);
    // The new caption is something new on screen, so adding it counts as drawn. This look also
    // takes it in, leaving the next scale change to be judged by itself.
    EXPECT_TRUE(watch.Look().drawn);
    pulse->transform.localScale = glm::vec3(0.9f);
    Frames(1);
    changes = watch.Look();
    EXPECT_TRUE(changes.ambient);
    EXPECT_FALSE(changes.drawn);
}

TEST_F(DrawnStateTest, ForgettingMakesTheNextLookReportAChange) {
    watch.Forget();
    EXPECT_TRUE(watch.Look().drawn);
    // No frame passes between the two looks, so it is the look itself that records the state
    // again.
    EXPECT_FALSE(watch.Look().any());
}

TEST_F(DrawnStateTest, HiddenOrTransparentWidgetsChangingShowNothing) {
    backdrop->color.a = 0.0f;
    panel->SetActive(false);
    Frames(1);
    // Hiding the panel and clearing the backdrop are changes themselves; this look takes them in
    // before the unseen edits below.
    watch.Look();
    picture->sprite = "menu/other";
    panel->transform.localPosition.x = 200.0f;
    backdrop->sprite = "menu/other";
    Frames(1);
    EXPECT_FALSE(watch.Look().any());
    // At alpha 0 the backdrop counted as not drawn. Making it half visible must report a change,
    // now with the sprite it was given meanwhile.
    backdrop->color.a = 0.5f;
    Frames(1);
    EXPECT_TRUE(watch.Look().drawn);
}

}  // namespace
