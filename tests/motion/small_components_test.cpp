/*
 * Checks several small components on their own: a pulse in size, a steady spin, a return to the
 * start position, a music object that outlives scene loads, and objects that hide together with
 * another. Most tests build one object, let time run and read its transform or active state. The
 * music tests instead register two scenes with the same content and load them by name, so that a
 * second keeper meets the first.
 */
#include "motion/bg_sound_controller.h"
#include "motion/object_rotator.h"
#include "motion/scale_ping_pong.h"
#include "motion/scroller_manager.h"
#include "motion/visible_with.h"
#include "motion_fixture.h"

namespace {
using engine::Time;

class SmallComponentsTest : public MotionTest {};

TEST_F(SmallComponentsTest, PulseShrinksToNinetyPercentAndGrowsBack) {
    auto& obj = Object("Badge");
    obj.AddComponent<ScalePingPong>();
    Run(0.35);  // a distance of about 0.173 at 0.5 a second
    EXPECT_THAT(obj.transform.localScale, NearVec(glm::vec3(0.9f)));
    Run(0.35);
    EXPECT_THAT(obj.transform.localScale, NearVec(glm::vec3(1.0f)));
    // In 0.15 s the pulse covers 0.075, or about 0.043 on each axis, so x should be near 0.957. A
    // rest after growing back would leave it at 1.
    Run(0.15);
    EXPECT_LT(obj.transform.localScale.x, 0.97f);  // and again, without a rest
}

TEST_F(SmallComponentsTest, PulseRestsOnRealTimeBetweenPulses) {
    auto& obj = Object("Badge");
    Configured<ScalePingPong>(obj, [](ScalePingPong& p) {
        p.canWait = true;
        p.waitTime = 2.0f;
    });
    // One full pulse takes about 0.7 s, so the rest begins around here.
    Run(0.7);
    EXPECT_THAT(obj.transform.localScale, NearVec(glm::vec3(1.0f)));
    Time::timeScale = 0.0f;  // the rest runs on, the pulse would not
    Run(2.0);
    Time::timeScale = 1.0f;
    EXPECT_THAT(obj.transform.localScale, NearVec(glm::vec3(1.0f)));
    // The rest has used up its 2 s while time stood still. A tenth of a second of pulse brings x
    // to about 0.97.
    Run(0.1);
    EXPECT_LT(obj.transform.localScale.x, 0.99f);
}

TEST_F(SmallComponentsTest, PulseHiddenDuringItsRestStaysStopped) {
    auto& obj = Object("Badge");
    auto& pulse = Configured<ScalePingPong>(obj, [](ScalePingPong& p) {
        p.canWait = true;
        p.waitTime = 1.0f;
    });
    // About 0.1 s into the rest of 1 s. Hiding and showing the object now must not resume it: 3 s
    // later canScale is still down and the size unchanged.
    Run(0.8);
    obj.SetActive(false);
    obj.SetActive(true);
    Run(3.0);
    EXPECT_FALSE(pulse.canScale);
    EXPECT_THAT(obj.transform.localScale, NearVec(glm::vec3(1.0f)));
}

// expected holds the full angles, so it also checks that the two other axes keep their starting
// values.
struct SpinCase {
    const char* name;
    ObjectRotator::Axis axis;
    float speed;
    double seconds;
    glm::vec3 expected;
};

class SpinTest : public SmallComponentsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, TurnsAboutItsAxisFromZero) {
    auto& obj = Object("Wheel");
    // The starting 45 on y shows that the turn counts from zero: after one frame at 90 a second, y
    // is 1.5, not 46.5.
    obj.transform.localEulerAngles = {10, 45, 0};
    // Static, so the lambda can read it without a capture; it is assigned again for each case
    // because it outlives the test.
    static SpinCase current;
    current = GetParam();
    Configured<ObjectRotator>(obj, [](ObjectRotator& r) {
        r.RotateAxis = current.axis;
        r.RotarSpeed = current.speed;
    });
    Run(GetParam().seconds);
    EXPECT_THAT(obj.transform.localEulerAngles, NearVec(GetParam().expected));
}

// Five seconds at 90 a second make 450, which wraps to 90. Backwards, -450 wraps to -90 and keeps
// its sign instead of becoming 270.
INSTANTIATE_TEST_SUITE_P(
    Axes, SpinTest,
    ::testing::Values(SpinCase{"YOneFrame", ObjectRotator::Axis::Y, 90.0f, 1.0 / 60.0, {10, 1.5f, 0}},
                      SpinCase{"YOneSecond", ObjectRotator::Axis::Y, 90.0f, 1.0, {10, 90, 0}},
                      SpinCase{"XWrapsAt360", ObjectRotator::Axis::X, 90.0f, 5.0, {90, 45, 0}},
                      SpinCase{"ZBackwardsStaysNegative", ObjectRotator::Axis::Z, -90.0f, 5.0, {10, 45, -90}}),
    [](const auto& c) { return std::string(c.param.name); });

struct ResetCase {
    const char* name;
    glm::vec3 start;
};

class PositionResetTest : public SmallComponentsTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(PositionResetTest, GoesBackToItsStartOnEachLaterEnablingUnlessStartedAtTheOrigin) {
    auto& obj = Object("dressScroller");
    obj.transform.localPosition = GetParam().start;
    obj.AddComponent<ScrollerManager>();
    // The start position must be taken in before the scroll below, or the scrolled place would
    // count as the start.
    Frames(1);
    obj.transform.localPosition = {-400, 0, 0};  // scrolled
    obj.SetActive(false);
    obj.SetActive(true);
    // A start at exactly zero is treated as no start to return to, so that object stays where it
    // was scrolled.
    const bool atOrigin = GetParam().start == glm::vec3(0.0f);
    EXPECT_THAT(obj.transform.position(), NearVec(atOrigin ? glm::vec3(-400, 0, 0) : GetParam().start));
}

INSTANTIATE_TEST_SUITE_P(Starts, PositionResetTest,
                         ::testing::Values(ResetCase{"Elsewhere", {120, -30, 0}}, ResetCase{"Origin", {0, 0, 0}}),
                         [](const auto& c) { return std::string(c.param.name); });

// Records whether the engine woke the object it sits on.
struct WakeProbe : engine::Behaviour {
    bool woke = false;
    void Awake() override { woke = true; }
};

class MusicKeeperTest : public SmallComponentsTest {
protected:
    void SetUp() override {
        SmallComponentsTest::SetUp();
        // The keeper sits between two other objects on purpose: it leaves its scene while that
        // scene is still waking, and the Canvas after it must not be skipped.
        const auto build = [](engine::Scene& s) {
            s.CreateObject("Camera");
            s.CreateObject("Music").AddComponent<BgSoundController>();
            s.CreateObject("Canvas").AddComponent<WakeProbe>();
        };
        engine::Engine::Get().SetBuildList({{"First", build}, {"Second", build}});
    }
};

TEST_F(MusicKeeperTest, TheFirstKeeperSurvivesLoadsAndALaterOneRemovesItself) {
    engine::Engine::Get().LoadSceneNow("First");
    // A Ref can be tested after the load to see whether the object still exists, which a plain
    // pointer could not tell.
    engine::Ref<engine::GameObject> firstMusic = engine::Engine::Get().activeScene().Find("Music");
    Frames(1);
    engine::SceneManager::LoadScene("Second");
    Frames(2);
    ASSERT_TRUE(firstMusic);
    EXPECT_EQ(&firstMusic->scene(), &engine::Engine::Get().survivorScene());
    EXPECT_EQ(BgSoundController::Instance(), firstMusic->GetComponent<BgSoundController>());
    // The second scene built its own Music, which must be gone, while the Canvas built after it
    // stays.
    EXPECT_EQ(engine::Engine::Get().activeScene().Find("Music"), nullptr);
    EXPECT_NE(engine::Engine::Get().activeScene().Find("Canvas"), nullptr);
}

TEST_F(MusicKeeperTest, ObjectsAfterTheKeeperWakeWithTheirScene) {
    engine::Engine::Get().LoadSceneNow("First");
    EXPECT_TRUE(engine::Engine::Get().activeScene().Find("Canvas")->GetComponent<WakeProbe>()->woke);
}

TEST_F(MusicKeeperTest, NoKeeperIsRecordedOnceItsObjectIsGone) {
    engine::Engine::Get().LoadSceneNow("First");
    Frames(1);
    // The keeper no longer lives in the active scene, so its object is looked up in the scene it
    // moved to.
    engine::Destroy(BgSoundController::Instance()->gameObject().scene().Find("Music"));
    Frames(1);
    EXPECT_EQ(BgSoundController::Instance(), nullptr);
}

}  // namespace

// Objects kept with an area elsewhere in the tree give way with it, and come back as they were.
TEST_F(SmallComponentsTest, FollowersHideWithTheirObjectAndComeBackAsTheyWere) {
    auto& area = Object("itemArea");
    auto& shown = Object("filterTab");
    auto& hidden = Object("emptyLine");
    hidden.SetActive(false);
    Configured<VisibleWith>(area, [&](VisibleWith& v) { v.followers = {&shown, &hidden}; });
    Frames(1);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    // The second round catches a follower state recorded while already hidden, which would leave
    // the shown one off for good.
    for (int round = 0; round < 2; ++round) {
        area.SetActive(false);
        EXPECT_FALSE(shown.activeSelf());
        EXPECT_FALSE(hidden.activeSelf());
        area.SetActive(true);
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE(hidden.activeSelf());
    }
}
