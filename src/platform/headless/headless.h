#pragma once
// The headless back-end: a virtual clock stepping a fixed frame time, so that a test of a
// long sequence runs in milliseconds and always the same way.
#include <functional>
#include <string>

#include "platform/headless/script.h"

namespace engine {

class HeadlessHost : public ScriptHost {
public:
    explicit HeadlessHost(int framesPerSecond = 60) : fps_(framesPerSecond) {}
    void RunFrames(long count) override;
    int fps() const override { return fps_; }
    bool Screenshot(const std::string& file, std::string& error) override;
    // A picture taker, once a drawing back-end exists.
    std::function<bool(const std::string&, std::string&)> screenshotter;

private:
    int fps_;
};

// Runs the frames of `seconds` of game time at the fixed step (tests).
void RunFor(double seconds, int fps = 60);
void RunFrames(long count, int fps = 60);

}  // namespace engine
