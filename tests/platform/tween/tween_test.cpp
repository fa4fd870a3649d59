/*
 * Runs tweens of position, rotation and scale on the engine fixture and compares the object's
 * transform at chosen moments. A test starts a tween from a hash of named arguments, moves the
 * clock on with Run or Frames, and then reads the transform. Where a tween's life matters, the
 * test holds it in a Ref, which turns empty once the tween has ended, been stopped or lost its
 * object. Expected values follow from the elapsed share of the tween's time, counted after its
 * delay.
 */
#include <gmock/gmock.h>
#include <glm/gtc/epsilon.hpp>

#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "support/engine_fixture.h"

namespace {
using engine::Time;
using engine::Tween;
using engine::TweenArgs;
using engine::TweenCurve;

// Compares component by component with an absolute tolerance of 0.001, so one axis that is off
// fails the whole vector.
MATCHER_P(Near, expected, "") { return glm::all(glm::epsilonEqual(arg, expected, 1e-3f)); }

class TweenTest : public testsupport::EngineTest {
protected:
    // With the parent away from the origin, the child's local and world positions differ, so a
    // tween that mixes up the two misses its target.
    engine::GameObject& Parented(const glm::vec3& parentAt) {
        auto& parent = Object("Parent");
        parent.transform.localPosition = parentAt;
        return parent.AddChild("Child");
    }
};

TEST_F(TweenTest, KeysMatchWhateverTheirLetterCase) {
    auto& obj = Object("Box");
    Tween::MoveTo(obj, TweenArgs::Hash("X", 10.0f, "TIME", 0.5f, "IsLocal", true, "LOOPTYPE", "none", "EaseType", "linear"));
    Run(0.25);
    // Half of the 0.5 seconds has passed on a linear curve, so x is half of 10.
    EXPECT_THAT(obj.transform.localPosition, Near(glm::vec3(5, 0, 0)));
}

struct ReachCase {
    const char* name;
    bool isLocal;
};

class TweenReachTest : public TweenTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(TweenReachTest, MoveReachesItsTargetInItsTime) {
    auto& obj = Parented({100, 50, 0});
    const glm::vec3 target{10, 20, 30};
    Tween::MoveTo(obj, TweenArgs::Hash("x", target.x, "y", target.y, "z", target.z, "time", 0.5f, "islocal", GetParam().isLocal));
    // Reads the position in the same space the tween works in, since the target is given in that
    // space too.
    const auto where = [&] { return GetParam().isLocal ? obj.transform.localPosition : obj.transform.position(); };
    const glm::vec3 start = where();
    Run(0.25);
    // No curve is named, so the default one must be half way at half time. For a child at its
    // parent's origin that is (5, 10, 15) locally and (55, 35, 15) in the world.
    EXPECT_THAT(where(), Near((start + target) * 0.5f));
    Run(0.25);
    EXPECT_THAT(where(), Near(target));
    // A finished tween leaves the object's list by itself; nobody has to stop it.
    EXPECT_EQ(Tween::On(obj).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Coordinates, TweenReachTest,
                         ::testing::Values(ReachCase{"Local", true}, ReachCase{"World", false}),
                         [](const auto& c) { return std::string(c.param.name); });

struct TimeScaleCase {
    const char* name;
    bool ignoreTimeScale;
    float expectedX;
};

class TweenTimeScaleTest : public TweenTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TweenTimeScaleTest, StandsStillWhileTimeIsStoppedUnlessOnRealTime) {
    auto& obj = Object("Box");
    // With the scale at zero the game clock gains nothing during Run, so x stays at 0. The tween
    // on real time still covers its full second and reaches 4.
    Time::timeScale = 0.0f;
    Tween::MoveTo(obj, TweenArgs::Hash("x", 4.0f, "time", 1.0f, "ignoretimescale", GetParam().ignoreTimeScale));
    Run(1.0);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, GetParam().expectedX);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TweenTimeScaleTest,
                         ::testing::Values(TimeScaleCase{"Scaled", false, 0.0f}, TimeScaleCase{"Real", true, 4.0f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(TweenTest, AxesNotGivenKeepTheirValue) {
    auto& obj = Object("Box");
    obj.transform.localScale = {2, 3, 4};
    // Only y is named. The missing axes must stay at 2 and 4 instead of being taken as zero.
    Tween::ScaleTo(obj, TweenArgs::Hash("y", 1.0f, "time", 0.1f));
    Run(0.1);
    EXPECT_THAT(obj.transform.localScale, Near(glm::vec3(2, 1, 4)));
}

TEST_F(TweenTest, CurveGivenAsValueActsAsItsName) {
    auto& byName = Object("ByName");
    auto& byValue = Object("ByValue");
    Tween::MoveTo(byName, TweenArgs::Hash("x", 1.0f, "easetype", "easeOutBack"));
    Tween::MoveTo(byValue, TweenArgs::Hash("x", 1.0f, "easeType", TweenCurve::easeOutBack));
    Run(0.5);
    // The default time is one second, so half a second is progress 0.5 and x is the curve's value
    // there times 1.
    EXPECT_FLOAT_EQ(byName.transform.localPosition.x, engine::EvaluateCurve(TweenCurve::easeOutBack, 0.5f));
    EXPECT_FLOAT_EQ(byValue.transform.localPosition.x, byName.transform.localPosition.x);
}

TEST_F(TweenTest, AValueOfTheWrongKindIsReportedAndTheDefaultUsed) {
    auto& obj = Object("Box");
    // A bad value does not stop the tween: it warns during the call and falls back to the default
    // for that key alone, so x still counts. A float is not turned into a bool, even when it is 1.
    Tween& t = Tween::MoveTo(obj, TweenArgs::Hash("x", 2.0f, "time", "fast", "easetype", "wobbly", "islocal", 1.0f));
    EXPECT_TRUE(Logged("\"time\" expects a float, got text", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("\"easetype\" has no value named \"wobbly\"", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("\"islocal\" expects a bool, got float", engine::LogLevel::Warning));
    (void)t;
    Run(1.0);  // the default time of one second
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 2.0f);
}

TEST_F(TweenTest, ZeroTimeJumpsToTheTargetInTheNextFrame) {
    auto& obj = Object("Box");
    Tween::MoveTo(obj, TweenArgs::Hash("x", 3.0f, "time", 0.0f));
    // One frame is enough whatever its length, because no time has to pass first.
    Frames(1);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 3.0f);
}

TEST_F(TweenTest, HandleCarriesItsKind) {
    auto& obj = Object("Box");
    Tween::MoveTo(obj, TweenArgs::Hash("x", 1.0f));
    Tween::RotateTo(obj, TweenArgs::Hash("z", 1.0f));
    Tween::ScaleTo(obj, TweenArgs::Hash("x", 2.0f));
    std::vector<std::string> kinds;
    for (Tween* t : Tween::On(obj)) kinds.push_back(t->kind());
    // The order is compared as well: On lists the tweens in the order in which they were started.
    EXPECT_EQ(kinds, (std::vector<std::string>{"move", "rotate", "scale"}));
}

TEST_F(TweenTest, ASecondTweenOfTheSameKindTakesOverTheHandleFromWhereTheFirstLeftOff) {
    auto& obj = Object("Box");
    engine::Ref<Tween> first = &Tween::MoveTo(obj, TweenArgs::Hash("x", 10.0f, "time", 1.0f));
    Tween::ScaleTo(obj, TweenArgs::Hash("x", 3.0f, "time", 1.0f));
    Run(0.5);
    // The first move is half way here, at x = 5. The new one names only y, so x has no target any
    // more and keeps that 5.
    Tween& second = Tween::MoveTo(obj, TweenArgs::Hash("y", 4.0f, "time", 0.5f));
    // The running move's handle is reused, so a Ref taken from the first call now controls the
    // second move. The list therefore holds two tweens, one move and one scale, and not three.
    EXPECT_EQ(first.get(), &second);
    EXPECT_EQ(Tween::On(obj).size(), 2u);
    Run(0.5);
    // The first move stopped at x = 5; the scale went on beside the new move.
    EXPECT_THAT(obj.transform.localPosition, Near(glm::vec3(5, 4, 0)));
    EXPECT_FLOAT_EQ(obj.transform.localScale.x, 3.0f);
    // The second move ended at this moment as well, which removes the shared handle and empties
    // the Ref from the first call.
    EXPECT_FALSE(first);
}

TEST_F(TweenTest, LoopStartsEachRepeatFromTheStartAfterTheDelay) {
    auto& obj = Object("Box");
    // The timeline in seconds: wait until 0.5, run until 1.5, wait at x = 6 until 2.0, then start
    // again from 0. The last check at 2.5 is half way through the repeat, at x = 3.
    Tween::MoveTo(obj, TweenArgs::Hash("x", 6.0f, "time", 1.0f, "delay", 0.5f, "looptype", "loop"));
    Run(0.25);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 0.0f);  // the delay comes first
    Run(1.25);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 6.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 6.0f);  // waiting before the repeat
    Run(0.75);
    EXPECT_NEAR(obj.transform.localPosition.x, 3.0f, 1e-3f);
}

TEST_F(TweenTest, PingPongWaitsTheDelayReadBeforeEachLeg) {
    auto& obj = Object("Box");
    Tween& t = Tween::MoveTo(obj, TweenArgs::Hash("x", 2.0f, "time", 1.0f, "looptype", "pingPong"));
    Run(0.5);
    t.delay = 1.0f;  // written during the first run: waited before the way back
    Run(0.5);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 2.0f);
    // This second is the new delay, so the object still stands at 2. The way back takes the second
    // after it.
    Run(1.0);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 2.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 0.0f);
    // Written after the way back has ended and still in time: the next leg starts without a wait
    // and is done one second later.
    t.delay = 0.0f;
    Run(1.0);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 2.0f);
}

struct TurnCase {
    const char* name;
    TweenArgs args;
    // The angle to reach is y times the optional "rotation" factor: 2 * 360 = 720 and 0.5 * 90 =
    // 45. The factor counts the same whether it stands before or after the axes in the hash.
    float expectedY;
};

class TweenTurnTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TweenTurnTest, TurnsThroughTheAnglesAsNumbers) {
    auto& obj = Object("Box");
    Tween::RotateTo(obj, GetParam().args);
    Run(1.0);
    // The angle is compared as a plain number. A value folded into one turn would read 0 instead
    // of 720, although the object would look the same.
    EXPECT_FLOAT_EQ(obj.transform.localEulerAngles.y, GetParam().expectedY);
}

INSTANTIATE_TEST_SUITE_P(
    Rotation, TweenTurnTest,
    ::testing::Values(TurnCase{"Degrees", TweenArgs::Hash("y", 720.0f, "islocal", true), 720.0f},
                      TurnCase{"WholeTurns", TweenArgs::Hash("y", 2.0f, "rotation", 360.0f, "islocal", true), 720.0f},
                      TurnCase{"RotationBeforeAxes", TweenArgs::Hash("rotation", 90.0f, "y", 0.5f, "islocal", true), 45.0f}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(TweenTest, HiddenObjectStandsStillUntilShown) {
    auto& obj = Object("Box");
    Tween::MoveTo(obj, TweenArgs::Hash("x", 1.0f, "time", 1.0f));
    Run(0.5);
    obj.SetActive(false);
    // Hidden time does not count towards the tween. After these two seconds it still has half a
    // second to go, which it runs once the object is shown.
    Run(2.0);
    EXPECT_NEAR(obj.transform.localPosition.x, 0.5f, 1e-4f);
    obj.SetActive(true);
    Run(0.5);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 1.0f);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweens) {
    auto& obj = Object("Box");
    // A looping tween has no end of its own, so an empty Ref below can only come from the object's
    // destruction.
    engine::Ref<Tween> t = &Tween::MoveTo(obj, TweenArgs::Hash("x", 1.0f, "looptype", "loop"));
    Run(0.2);
    engine::Destroy(&obj);
    Run(0.2);
    EXPECT_FALSE(t);
    EXPECT_EQ(Tween::runningCount(), 0u);
    EXPECT_FALSE(Logged("failed"));
}

TEST_F(TweenTest, StopLeavesTheObjectWhereItIsAndRemovesTheHandle) {
    auto& obj = Object("Box");
    engine::Ref<Tween> t = &Tween::MoveTo(obj, TweenArgs::Hash("x", 1.0f, "time", 1.0f));
    Run(0.5);
    // Ends the tween without jumping to the target: x stays near 0.5, the value reached so far.
    t->Stop();
    Run(0.5);
    EXPECT_FALSE(t);
    EXPECT_NEAR(obj.transform.localPosition.x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KeepsRunningAfterAnEngineReset) {
    // Left running on purpose. With its default time of one second it would still be counted after
    // the 0.5 seconds below if it survived the reset.
    Tween::MoveTo(Object("Before"), TweenArgs::Hash("x", 1.0f));
    testsupport::ResetEngine();
    auto& obj = Object("After");
    Tween::MoveTo(obj, TweenArgs::Hash("x", 1.0f, "time", 0.5f));
    Run(0.5);
    EXPECT_FLOAT_EQ(obj.transform.localPosition.x, 1.0f);
    EXPECT_EQ(Tween::runningCount(), 0u);
}

}  // namespace

namespace {

TEST_F(TweenTest, WorldTurnOfARootStartsFromItsOwnAngles) {
    auto& obj = Object("Box");
    obj.transform.localEulerAngles = {10, 45, 0};
    Tween::RotateTo(obj, TweenArgs::Hash("y", 90.0f, "time", 1.0f));
    // Half way from 45 to 90 is 67.5. The x angle must come through as 10, so the tween has to
    // start from the stored angles and not from another set that describes the same orientation.
    Run(0.5);
    EXPECT_THAT(obj.transform.localEulerAngles, Near(glm::vec3(10, 67.5f, 0)));
}

}  // namespace
