#pragma once
// The window's frame time, measured between frames. A long stall (the window dragged, the
// machine asleep) counts as one ordinary long frame, so the game does not race through the
// missed time as a burst of catch-up when it comes back.
namespace app {

class FrameClock {
public:
    static constexpr double kLongestFrame = 0.1;

    // The time since the previous tick, at most kLongestFrame; 0 at the first tick.
    double Tick(double nowSeconds);
    // The time since the previous tick, whole: after a rest in which nothing ran, so that
    // the game's clocks catch up with the real one in one step.
    double Resume(double nowSeconds);

private:
    double last_ = -1.0;
};

}  // namespace app
