#include "app/web/web_device_services.h"

#include <emscripten.h>

#include "app/openable_address.h"

namespace app {

void WebDeviceServices::OpenURL(const std::string& url) { Open(url); }

engine::OpenResult WebDeviceServices::Open(const std::string& url) {
    if (!IsOpenableAddress(url)) return RefuseAddress(url);
    // The address goes over as a string argument, never as page code. With "noopener" the
    // browser answers null whether or not the tab opened; a blocked one it shows itself.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return {};
}

// The request is already recorded; the frame loop sees it and ends the frames.
void WebDeviceServices::Quit() {}

}  // namespace app
