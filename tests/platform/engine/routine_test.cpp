/*
 * Checks when coroutines, delayed calls and actions posted from other threads run, counted in
 * frames of a sixtieth of a second. The Sequencer's routines note each step in its steps list,
 * many with the frame number, so a test can tell the exact frame in which a wait ended. SetUp puts
 * a fresh Sequencer on an object named "Owner", and the tests start routines through it because a
 * routine's life is tied to its owner. A separate test at the end covers the random ranges.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/time.h"
#include "support/engine_fixture.h"

namespace {
using engine::Routine;
using engine::Time;

class Sequencer : public engine::Behaviour {
public:
    std::vector<std::string> steps;
    Routine Timed(double seconds) {
        steps.push_back("begin");
        co_await engine::Wait(seconds);
        // The frame number goes into the text, so "scaled@6" says that the wait ended in frame 6.
        steps.push_back("scaled@" + std::to_string(Time::frameCount));
    }
    Routine Real(double seconds) {
        co_await engine::WaitRealtime(seconds);
        steps.push_back("real@" + std::to_string(Time::frameCount));
    }
    Routine Inner() {
        steps.push_back("inner");
        co_await engine::NextFrame();
        steps.push_back("inner-done@" + std::to_string(Time::frameCount));
    }
    Routine Outer() {
        // Awaiting another routine runs it in place; the step below waits until Inner has
        // returned.
        co_await Inner();
        steps.push_back("outer@" + std::to_string(Time::frameCount));
    }
    Routine Failing() {
        co_await engine::NextFrame();
        throw engine::MissingReference("missing reference to Text");
    }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    Sequencer& seq() { return *owner; }
    void SetUp() override {
        EngineTest::SetUp();
        owner = &Object("Owner").AddComponent<Sequencer>();
    }
    // Belongs to the scene's object, not to the fixture, so it must not be used once that object
    // is destroyed.
    Sequencer* owner = nullptr;
};

TEST_F(RoutineTest, RoutineThatEndsBeforeItsFirstWaitIsGoneAtOnce) {
    // Captures nothing and takes the Sequencer as a parameter. A coroutine's frame keeps its
    // parameters but not the lambda's captures, which would be lost with the lambda.
    auto instant = [](Sequencer& s) -> Routine {
        s.steps.push_back("done");
        co_return;
    };
    // The id is nonzero even though the routine has already ended by the time StartRoutine
    // returns.
    EXPECT_NE(seq().StartRoutine(instant(seq())), 0u);
    EXPECT_EQ(seq().steps, std::vector<std::string>{"done"});
    EXPECT_EQ(engine::Engine::Get().runningRoutineCount(), 0);
}

TEST_F(RoutineTest, RunsAtOnceUpToFirstWait) {
    seq().StartRoutine(seq().Timed(0.1));
    EXPECT_EQ(seq().steps, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, SixFramesMakeATenthOfASecond) {
    seq().StartRoutine(seq().Timed(0.1));
    // Five frames make 5/60, about 0.083 s, which is short of 0.1. The sixth reaches it.
    Frames(5);
    EXPECT_EQ(seq().steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(seq().steps.back(), "scaled@6");
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroButRealtimeRuns) {
    Time::timeScale = 0.0f;
    seq().StartRoutine(seq().Timed(0.5));
    seq().StartRoutine(seq().Real(0.5));
    // At scale 0 the real wait still ends after 0.5 x 60 = 30 frames, while the scaled one has not
    // moved after 60. With the scale back at 1 it needs its full 30 frames, which gives frame 90.
    Frames(60);
    EXPECT_EQ(seq().steps, (std::vector<std::string>{"begin", "real@30"}));
    Time::timeScale = 1.0f;
    Frames(30);
    EXPECT_EQ(seq().steps.back(), "scaled@90");
}

TEST_F(RoutineTest, ZeroWaitStillYieldsAFrame) {
    seq().StartRoutine(seq().Timed(0.0));
    EXPECT_EQ(seq().steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(seq().steps.back(), "scaled@1");
}

TEST_F(RoutineTest, HidingTheOwnerEndsItsRoutines) {
    seq().StartRoutine(seq().Timed(0.1));
    seq().gameObject().SetActive(false);
    // Showing the owner again does not bring the routine back: it was ended, not paused.
    seq().gameObject().SetActive(true);
    Frames(20);
    EXPECT_EQ(seq().steps, std::vector<std::string>{"begin"});
    EXPECT_EQ(engine::Engine::Get().runningRoutineCount(), 0);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutines) {
    seq().StartRoutine(seq().Timed(0.1));
    // In contrast to hiding the object, this stops just the component, and the wait ends in frame
    // 6 as usual.
    seq().SetEnabled(false);
    Frames(6);
    EXPECT_EQ(seq().steps.back(), "scaled@6");
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStep) {
    seq().StartRoutine(seq().Outer());
    EXPECT_EQ(seq().steps, std::vector<std::string>{"inner"});
    Frames(1);
    // Inner's end and Outer's next step fall in the same frame, so nesting costs no extra frame.
    EXPECT_EQ(seq().steps, (std::vector<std::string>{"inner", "inner-done@1", "outer@1"}));
}

TEST_F(RoutineTest, FaultInARoutineIsLogged) {
    seq().StartRoutine(seq().Failing());
    Frames(2);
    EXPECT_TRUE(Logged("routine failed in (anonymous namespace)::Sequencer on Owner: missing reference to Text"));
}

TEST_F(RoutineTest, InvokeFiresOnScaledTimeAndDiesWithItsOwner) {
    int fired = 0;
    seq().Invoke([&] { ++fired; }, 0.5);
    // 29 frames are 0.483 s, just short of the delay; the 30th makes 0.5.
    Frames(29);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    seq().Invoke([&] { ++fired; }, 0.5);
    // Destroyed before the second call is due, so fired stays at 1 however many frames follow.
    engine::Destroy(&seq().gameObject());
    Frames(60);
    EXPECT_EQ(fired, 1);
}

TEST_F(RoutineTest, PostedActionRunsOnTheMainThreadInTheNextFrame) {
    std::atomic<bool> ranOnMain{false};
    int ran = 0;
    std::thread other([&] {
        engine::MainThread::Post([&] {
            ranOnMain = engine::MainThread::IsMainThread();
            ++ran;
        });
    });
    // Joined before the check, so the action has surely been posted and ran == 0 means that it
    // waits for a frame. The plain int needs no lock, as the action runs on this thread.
    other.join();
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ranOnMain);
}

TEST(RandomTest, RangesHonourTheirBounds) {
    // A fixed seed makes the 2000 draws the same in each run.
    engine::Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        const int n = engine::Random::Range(10, 25);
        EXPECT_GE(n, 10);
        // The upper bound is left out for integers but allowed for floats.
        EXPECT_LT(n, 25);
        const float f = engine::Random::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    // An empty range gives its lower bound instead of failing.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    engine::Random::InitState(3);
    const int first = engine::Random::Range(0, 1000000);
    engine::Random::InitState(3);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
}

}  // namespace
