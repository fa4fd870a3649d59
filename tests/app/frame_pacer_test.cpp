// The window's pace, on given times: steps at the game's rate capped at the display's, no
// catch-up after a stall, frames drawn only for changes, ambient motion at a lower rate and
// resting after a while without input.
#include <gtest/gtest.h>

#include "app/frame_pacer.h"

namespace {

using Changes = engine::DrawnState::Changes;

TEST(FramePacerTest, StepsAtTheGamesRateCappedAtTheDisplays) {
    struct Case {
        double game, display, interval;
    };
    for (const Case& c : {Case{60, 60, 1.0 / 60}, Case{60, 144, 1.0 / 60}, Case{120, 60, 1.0 / 60},
                          Case{60, 30, 1.0 / 30}, Case{60, 0, 1.0 / 60}, Case{240, 0, 1.0 / 60}}) {
        SCOPED_TRACE(testing::Message() << c.game << " on " << c.display);
        EXPECT_DOUBLE_EQ(app::FramePacer(c.game, c.display).interval(), c.interval);
    }
}

TEST(FramePacerTest, TheNextStepIsDueOneIntervalAfterTheLastWasDueWithoutCatchingUp) {
    app::FramePacer pacer(50, 0);
    EXPECT_EQ(pacer.WaitSeconds(100.0), 0.0);
    pacer.Stepped(100.0);
    EXPECT_NEAR(pacer.WaitSeconds(100.0), 0.02, 1e-9);
    EXPECT_NEAR(pacer.WaitSeconds(100.015), 0.005, 1e-9);
    // A step a little late keeps the beat.
    pacer.Stepped(100.021);
    EXPECT_NEAR(pacer.WaitSeconds(100.021), 0.019, 1e-9);
    // After a stall the next step is one interval away, not a burst of missed ones.
    pacer.Stepped(105.0);
    EXPECT_NEAR(pacer.WaitSeconds(105.0), 0.02, 1e-9);
}

TEST(FramePacerTest, DrawsOnlyWhatChangedOrWhatMustBeShown) {
    app::FramePacer pacer(60, 60);
    pacer.InputAt(0.0);
    EXPECT_FALSE(pacer.ShouldDraw(Changes{}, 1.0));
    EXPECT_TRUE(pacer.ShouldDraw(Changes{true, false}, 1.02));
    EXPECT_FALSE(pacer.ShouldDraw(Changes{}, 1.04));
    EXPECT_TRUE(pacer.ShouldDraw(Changes{}, 1.06, true));
    // Long after the last input, a change is still drawn at once.
    EXPECT_TRUE(pacer.ShouldDraw(Changes{true, false}, 500.0));
}

TEST(FramePacerTest, AmbientMotionDrawsAtItsOwnRateAndRestsAfterAWhileWithoutInput) {
    app::FramePacer pacer(60, 60);
    pacer.InputAt(0.0);
    const Changes pulse{false, true};
    int drawn = 0;
    for (int step = 0; step < 60; ++step) drawn += pacer.ShouldDraw(pulse, 1.0 + step / 60.0) ? 1 : 0;
    EXPECT_EQ(drawn, 30);
    // What an undrawn step owed is drawn at the next chance, even with nothing new.
    EXPECT_TRUE(pacer.ShouldDraw(Changes{}, 3.0));
    EXPECT_FALSE(pacer.ShouldDraw(Changes{}, 3.1));
    // Resting: the pulse goes on in the game, the screen does not follow it, but for one
    // frame that shows where the rest began.
    EXPECT_FALSE(pacer.resting(app::FramePacer::kAmbientRestSeconds - 0.01));
    EXPECT_TRUE(pacer.resting(app::FramePacer::kAmbientRestSeconds));
    EXPECT_TRUE(pacer.ShouldDraw(pulse, 20.0));
    for (int step = 1; step < 60; ++step) EXPECT_FALSE(pacer.ShouldDraw(pulse, 20.0 + step / 60.0));
    // A touch wakes it.
    pacer.InputAt(21.0);
    EXPECT_TRUE(pacer.ShouldDraw(pulse, 21.02));
}

TEST(FramePacerTest, ThePulsesLastUndrawnStepIsShownWhenTheRestBegins) {
    app::FramePacer pacer(60, 60);
    pacer.InputAt(0.0);
    const Changes pulse{false, true};
    const double rest = app::FramePacer::kAmbientRestSeconds;
    // Steps at 60 a second up to the rest, the pulse moving in each: the last one before the
    // rest falls between two ambient frames and goes undrawn.
    double t = rest - 0.5;
    for (; t < rest; t += 1.0 / 60.0) pacer.ShouldDraw(pulse, t);
    EXPECT_FALSE(pacer.ShouldDraw(pulse, rest - 1.0 / 120.0));
    // The loop's next look, resting, shows it; then nothing more until a touch.
    EXPECT_TRUE(pacer.ShouldDraw(Changes{}, rest + 0.001));
    EXPECT_FALSE(pacer.ShouldDraw(Changes{}, rest + 0.02));
    EXPECT_FALSE(pacer.ShouldDraw(pulse, rest + 0.04));
}

}  // namespace
