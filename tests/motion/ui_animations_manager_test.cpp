/*
 * Checks how UIAnimationsManager brings a panel's elements in: one after another with a scale
 * tween, an optional turn and an optional fade, with a second list shown at the end. The shared
 * Panel helper builds the elements and wakes the manager with its settings, and the first element
 * starts during that wake, before a frame has run. Tests then either read the tweens' argument
 * tables or step time and look at active state, scale and colour. Settings reach the helper
 * through a plain function pointer, so parameterized tests pass their values through statics.
 */
#include "motion/ui_animations_manager.h"

#include "motion_fixture.h"
#include "platform/widgets/image.h"

namespace {
using engine::Time;
using engine::Tween;
using Kind = engine::Tween::Kind;

class UIAnimationsTest : public MotionTest {
protected:
    // A panel with `count` image elements and one element shown at the end.
    UIAnimationsManager& Panel(int count, void (*setup)(UIAnimationsManager&)) {
        auto& panel = Object("Panel");
        for (int i = 0; i < count; ++i) {
            auto& item = panel.AddChild("scaleAbleItems" + std::to_string(i));
            // A colour that is neither the fade's transparent start nor its white end, so both
            // changes are visible.
            item.AddComponent<engine::Image>().color = {0.2f, 0.4f, 0.6f, 1.0f};
            items.push_back(&item);
        }
        last = &panel.AddChild("nonScaleAbleItems0");
        return Configured<UIAnimationsManager>(panel, [&](UIAnimationsManager& m) {
            // The lists are filled before the test's own setup, which may therefore change them
            // too.
            for (auto* item : items) m.scaleAbleItems.emplace_back(item);
            m.nonScaleAbleItems.emplace_back(last);
            setup(m);
        });
    }
    // Needs an index below the count given to Panel, since neither the index nor the component is
    // checked.
    engine::Color ColorOf(int i) const { return items[static_cast<std::size_t>(i)]->GetComponent<engine::Image>()->color; }

    std::vector<engine::GameObject*> items;
    engine::GameObject* last = nullptr;
};

TEST_F(UIAnimationsTest, ElementsAppearOneAfterAnotherAndTheRestAtTheEnd) {
    Panel(3, [](UIAnimationsManager&) {});
    EXPECT_TRUE(items[0]->activeSelf());
    EXPECT_FALSE(items[1]->activeSelf());
    EXPECT_FALSE(last->activeSelf());
    // A waiting element is already at scale zero, so it can't flash at full size when it is shown.
    EXPECT_EQ(items[1]->transform.localScale, glm::vec3(0.0f));
    // Elements come 0.3 s apart: at 0, 0.3 and 0.6 s, and the second list one step after the last
    // of them, at 0.9 s.
    Run(0.3);
    EXPECT_TRUE(items[1]->activeSelf());
    EXPECT_FALSE(items[2]->activeSelf());
    Run(0.3);
    EXPECT_TRUE(items[2]->activeSelf());
    EXPECT_FALSE(last->activeSelf());
    Run(0.3);
    EXPECT_TRUE(last->activeSelf());
    // The third element began at 0.6 s with a scale time of 1 s, so it is done by 1.6 s; this is
    // 1.9 s.
    Run(1.0);
    for (auto* item : items) EXPECT_THAT(item->transform.localScale, NearVec(glm::vec3(1.0f)));
}

TEST_F(UIAnimationsTest, ScaleTableCarriesTheCurveNameAndTheClock) {
    Panel(1, [](UIAnimationsManager& m) {
        m.fromTo = true;
        m.scaleFrom = {0.5f, 0.5f, 0.5f};
        m.scaleTo = {2, 2, 2};
        m.scaleType = UIAnimationsManager::ScaleType::easeOutBounce;
        m.ignoreTime = true;
    });
    // Unlike MRS_Manager's table, this one has no loop or space entry and spells its curve key
    // "easeType".
    const Tween* scale = TweenOf(*items[0], Kind::Scale);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->args().entries(), engine::TweenArgs::Hash("x", 2.0f, "y", 2.0f, "z", 2.0f, "time", 1.0f, "ignoretimescale",
                                                               true, "easeType", "easeOutBounce")
                                           .entries());
}

// The axis is the key expected in the turn's table, so one case covers both the axis and the
// absence of the others.
struct TurnCase {
    const char* name;
    UIAnimationsManager::AnimationType type;
    const char* axis;  // nullptr: no turn
};

class UITurnTest : public UIAnimationsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(UITurnTest, TurnsAboutTheAxisOfItsAnimationType) {
    static UIAnimationsManager::AnimationType type;
    // Must be set before Panel, because the setup lambda reads it while the manager is being
    // configured.
    type = GetParam().type;
    Panel(1, [](UIAnimationsManager& m) { m.animationType = type; });
    const Tween* turn = TweenOf(*items[0], Kind::Rotate);
    if (!GetParam().axis) {
        EXPECT_EQ(turn, nullptr);
        return;
    }
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->args().entries(),
              engine::TweenArgs::Hash(GetParam().axis, 2.0f, "time", 1.0f, "easeType", engine::TweenCurve::linear).entries());
}

INSTANTIATE_TEST_SUITE_P(
    Types, UITurnTest,
    ::testing::Values(TurnCase{"First", UIAnimationsManager::AnimationType::firstAnimType, nullptr},
                      TurnCase{"Second", UIAnimationsManager::AnimationType::secondAnimType, "x"},
                      TurnCase{"Third", UIAnimationsManager::AnimationType::thirdAnimType, "y"},
                      TurnCase{"Forth", UIAnimationsManager::AnimationType::forthAnimType, "z"}),
    [](const auto& c) { return std::string(c.param.name); });

// The fade takes appearTime x 60 steps of appearTime / 60 s each, so its length is the square of
// the setting: 2 gives 120 steps of 1/30 s, or 4 s.
struct FadeCase {
    const char* name;
    float appearTime;
    double duration;  // appearTime x appearTime
};

class UIFadeTest : public UIAnimationsTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(UIFadeTest, FadesInOverItsStepsToWhite) {
    static float appear;
    appear = GetParam().appearTime;
    Panel(1, [](UIAnimationsManager& m) {
        m.alphaChange = true;
        m.appearTime = appear;
    });
    EXPECT_EQ(ColorOf(0), (engine::Color{0, 0, 0, 0}));
    const double stepTime = GetParam().appearTime / 60.0;
    // After a single step the colour is already white and only alpha is low: 1/60 for a setting of
    // 1, 1/120 for 2.
    Run(stepTime);
    EXPECT_EQ(ColorOf(0).r, 1.0f);
    EXPECT_NEAR(ColorOf(0).a, 1.0f / (GetParam().appearTime * 60.0f), 1e-5f);
    // Stops one step before the end, where alpha is 59/60 or 119/120, both under the limit, so a
    // fade that ends early fails.
    Run(GetParam().duration - 2 * stepTime);
    EXPECT_LT(ColorOf(0).a, 0.999f);
    Run(stepTime);
    EXPECT_NEAR(ColorOf(0).a, 1.0f, 1e-4f);
    // A further second shows that alpha stays at 1 and does not run past it.
    Run(1.0);
    EXPECT_NEAR(ColorOf(0).a, 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Times, UIFadeTest, ::testing::Values(FadeCase{"OneSecond", 1.0f, 1.0}, FadeCase{"FourSeconds", 2.0f, 4.0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(UIAnimationsTest, ElementWithoutImageIsNotFaded) {
    auto& m = Panel(1, [](UIAnimationsManager& p) { p.alphaChange = true; });
    auto& bare = Object("Bare");
    // Added after the first run, so reFresh is needed to replay the list with it. The fade must
    // skip the element without an error in the log and still show it.
    m.scaleAbleItems.emplace_back(&bare);
    m.reFresh = true;
    Run(2.0);
    EXPECT_FALSE(Logged("failed"));
    EXPECT_TRUE(bare.activeSelf());
}

TEST_F(UIAnimationsTest, LoopReplaysEveryTwoLoopDelays) {
    auto& m = Panel(1, [](UIAnimationsManager& p) { p.inLoop = true; });
    EXPECT_FLOAT_EQ(m.loopDelay, 1.3f);
    std::vector<int> resets;  // frames in which the element was shrunk again
    float before = items[0]->transform.localScale.x;
    for (int frame = 1; frame <= 60 * 8; ++frame) {
        Frames(1);
        const float now = items[0]->transform.localScale.x;
        // The scale only drops when a replay shrinks the element again, so each drop marks one
        // replay.
        if (now < before) resets.push_back(frame);
        before = now;
    }
    // At 60 frames a second, 2 x 1.3 s is 156 frames, and the 480 frames watched hold three
    // replays.
    ASSERT_EQ(resets.size(), 3u);
    // Twice the loop delay of 2.6 s: the frame that serves a replay already counts its time.
    EXPECT_EQ(resets[1] - resets[0], 156);
    EXPECT_EQ(resets[2] - resets[1], 156);
}

TEST_F(UIAnimationsTest, WithNoElementsTheSecondListStaysHidden) {
    // The second list is shown after the last element; with an empty first list that moment never
    // comes.
    Panel(0, [](UIAnimationsManager&) {});
    Run(1.0);
    EXPECT_FALSE(last->activeSelf());
}

TEST_F(UIAnimationsTest, InitialDelayWaitsOnRealTimeWhenAsked) {
    Panel(1, [](UIAnimationsManager& m) {
        m.isInitialDelay = true;
        m.initialDelay = 0.5f;
        m.ignoreTime = true;
    });
    // With scaled time stopped, the element can only appear at 0.5 s if the wait runs on real
    // time.
    Time::timeScale = 0.0f;
    Run(0.4);
    EXPECT_FALSE(items[0]->activeSelf());
    Run(0.1);
    EXPECT_TRUE(items[0]->activeSelf());
}

}  // namespace
