/*
 * Advances the engine in fixed steps of 1/fps seconds, with no waiting between them, and passes
 * screenshots to a callback when one is set.
 */
#include "platform/headless/headless.h"

#include <cmath>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"

namespace engine {

void HeadlessHost::RunFrames(long count) {
    // Quit is checked before each step, so a long wait ends early; the free RunFrames below runs
    // its full count regardless.
    for (long i = 0; i < count && !Application::quitRequested(); ++i) Engine::Get().Step(1.0 / fps_);
}

bool HeadlessHost::Screenshot(const std::string& file, std::string& error) {
    if (screenshotter) return screenshotter(file, error);
    error = "screenshots are not available in this build";
    return false;
}

void RunFrames(long count, int fps) {
    for (long i = 0; i < count; ++i) Engine::Get().Step(1.0 / fps);
}

void RunFor(double seconds, int fps) { RunFrames(std::lround(seconds * fps), fps); }

}  // namespace engine
