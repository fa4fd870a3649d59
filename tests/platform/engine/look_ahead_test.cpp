// What the engine tells a back-end that rests while the game is still: how long until a frame
// has work, and whether the last frame did any.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/time.h"
#include "platform/tween/tween.h"
#include "support/engine_fixture.h"

namespace {
using engine::Behaviour;
using engine::Routine;

// A behaviour whose pace the test can choose, with one routine for each kind of wait that
// LookAhead has to judge.
class Paced : public Behaviour {
public:
    // Follows counts as no work, so by default this component leaves the scene still.
    Pace pace = Pace::Follows;
    int updates = 0;
    Pace UpdatePace() const override { return pace; }
    // Lets a test show that updates go on even in frames that report no work.
    void Update() override { ++updates; }
    Routine Scaled(double s) { co_await engine::Wait(s); }
    Routine Real(double s) { co_await engine::WaitRealtime(s); }
    Routine Frame() { co_await engine::NextFrame(); }
    // The condition never holds, so the routine stays pending and has to be asked again in each
    // frame.
    Routine Until() { co_await engine::WaitUntil([] { return false; }); }
};

class LookAheadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        paced = &Object("Paced").AddComponent<Paced>();
        // Lets the new component go through its first frame, so that the tests start from a
        // settled scene.
        Frames(1);
    }
    engine::Engine::Ahead Ahead() { return engine::Engine::Get().LookAhead(); }
    Paced* paced = nullptr;
};

TEST_F(LookAheadTest, StillSceneHasNothingAheadAndItsFramesDoNoWork) {
    // The second frame after SetUp's own, hence the 2 updates expected below.
    Frames(1);
    EXPECT_TRUE(std::isinf(Ahead().seconds));
    EXPECT_FALSE(Ahead().decorating);
    EXPECT_FALSE(engine::Engine::Get().lastFrameWorked());
    // Updates that follow still run in every frame.
    EXPECT_EQ(paced->updates, 2);
}

struct AheadCase {
    std::string name;
    // Sets one kind of work going on a fresh component. LookAhead is asked right after it, with no
    // frame in between.
    std::function<void(Paced&)> start;
    double seconds;  // < 0: infinity
    bool decorating;
};

TEST_F(LookAheadTest, EachKindOfWorkTellsWhenItIsDue) {
    // Scaled waits are turned into real seconds: 2.0 at half speed is due in 2.0 / 0.5 = 4.0, and
    // at time scale 0 it never comes due, hence infinity. A real wait keeps its 3.0 whatever the
    // scale. Work that must be looked at in each frame gives 0. A decorating update leaves the
    // time infinite and raises its own flag instead.
    const std::vector<AheadCase> cases = {
        {"scaled wait", [](Paced& p) { p.StartRoutine(p.Scaled(2.0)); }, 2.0, false},
        {"scaled wait at half speed", [](Paced& p) { engine::Time::timeScale = 0.5f; p.StartRoutine(p.Scaled(2.0)); }, 4.0, false},
        {"scaled wait while time stands still", [](Paced& p) { engine::Time::timeScale = 0.0f; p.StartRoutine(p.Scaled(2.0)); }, -1.0, false},
        {"real wait while time stands still", [](Paced& p) { engine::Time::timeScale = 0.0f; p.StartRoutine(p.Real(3.0)); }, 3.0, false},
        {"delayed call", [](Paced& p) { p.Invoke([] {}, 1.5); }, 1.5, false},
        {"next frame", [](Paced& p) { p.StartRoutine(p.Frame()); }, 0.0, false},
        {"condition", [](Paced& p) { p.StartRoutine(p.Until()); }, 0.0, false},
        {"moving update", [](Paced& p) { p.pace = Behaviour::Pace::Moves; }, 0.0, false},
        {"decorating update", [](Paced& p) { p.pace = Behaviour::Pace::Decorates; }, -1.0, true},
        {"posted action", [](Paced&) { engine::MainThread::Post([] {}); }, 0.0, false},
        {"tween", [](Paced& p) { engine::Tween::MoveTo(p.gameObject(), engine::TweenArgs::Hash("x", 5.0f, "time", 1.0f)); }, 0.0, false},
    };
    for (const AheadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh engine, or a routine left by an earlier case could be due
        // sooner and hide this one's answer. The component goes with the reset, so paced has to be
        // set again.
        testsupport::ResetEngine();
        paced = &Object("Paced").AddComponent<Paced>();
        Frames(1);
        c.start(*paced);
        const auto ahead = Ahead();
        if (c.seconds < 0.0) EXPECT_TRUE(std::isinf(ahead.seconds)) << ahead.seconds;
        else EXPECT_NEAR(ahead.seconds, c.seconds, 1e-6);
        EXPECT_EQ(ahead.decorating, c.decorating);
        // Drops the action one case posts and puts the time scale back to 1, so that neither
        // carries over into the next case.
        engine::MainThread::Clear();
        engine::Time::timeScale = 1.0f;
    }
}

TEST_F(LookAheadTest, TimedWaitComesCloserAsTimePasses) {
    paced->StartRoutine(paced->Scaled(1.0));
    Run(0.25);
    // A quarter of the wait has passed: 1.0 - 0.25 = 0.75.
    EXPECT_NEAR(Ahead().seconds, 0.75, 1e-6);
}

TEST_F(LookAheadTest, OnlyAMovingUpdateMakesItsFrameWork) {
    const std::vector<std::pair<Behaviour::Pace, bool>> cases = {
        {Behaviour::Pace::Follows, false}, {Behaviour::Pace::Decorates, false}, {Behaviour::Pace::Moves, true}};
    for (const auto& [pace, works] : cases) {
        // Set before the frame, since lastFrameWorked speaks only of the frame just run.
        paced->pace = pace;
        Frames(1);
        EXPECT_EQ(engine::Engine::Get().lastFrameWorked(), works) << static_cast<int>(pace);
    }
}

TEST_F(LookAheadTest, FrameInWhichAWaitEndsWorks) {
    paced->StartRoutine(paced->Scaled(0.1));
    bool worked = false;
    // The wait ends in the sixth frame at 60 a second, and twelve leave room. The results are
    // gathered with "or" because the later, idle frames report no work again.
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        worked = worked || engine::Engine::Get().lastFrameWorked();
    }
    EXPECT_TRUE(worked);
    EXPECT_EQ(engine::Engine::Get().runningRoutineCount(), 0);
}

TEST_F(LookAheadTest, PostingWakesWhoeverRests) {
    int woken = 0;
    engine::MainThread::SetWake([&] { ++woken; });
    engine::MainThread::Post([] {});
    // Taken away before the second post, so the count stays at 1. Both actions are still queued,
    // and running them makes the next frame count as work.
    engine::MainThread::SetWake(nullptr);
    engine::MainThread::Post([] {});
    EXPECT_EQ(woken, 1);
    Frames(1);
    EXPECT_TRUE(engine::Engine::Get().lastFrameWorked());
}

}  // namespace
