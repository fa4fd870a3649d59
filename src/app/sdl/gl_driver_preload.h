#pragma once
// The system's OpenGL driver loaded on a thread of its own while SDL connects to the display
// and the game prepares its start: the driver is a large library (with its shader compiler),
// and the renderer's GL context would otherwise load it on the main thread, waiting. When the
// renderer asks for it, it is there already (or being loaded, and the loader waits for it).
#include <thread>

namespace app {

class GlDriverPreload {
public:
    GlDriverPreload();
    // Waits for the loading to end.
    ~GlDriverPreload();
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

private:
    std::thread loading_;
};

}  // namespace app
