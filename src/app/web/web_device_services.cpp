#include "app/web/web_device_services.h"

#include <emscripten.h>

#include <filesystem>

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

void WebDeviceServices::Vibrate(int milliseconds) {
    EM_ASM({ if (Module.vibrate) Module.vibrate($0); }, milliseconds);
}

engine::FileOffer WebDeviceServices::Offer(const std::string& path, const std::string& type) {
    const std::string name = std::filesystem::path(path).filename().string();
    // 1: the share sheet, 2: a download, 0: the page offers neither.
    const int how = EM_ASM_INT({
        if (!Module.offerFile) return 0;
        var how = Module.offerFile(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2));
        return how === 'shared' ? 1 : how === 'downloaded' ? 2 : 0;
    }, path.c_str(), name.c_str(), type.c_str());
    if (how == 0) return engine::FileOffer::Kept;
    // The page holds its own copy of the bytes now: the file would only fill the page's
    // storage, where the player never sees it. The storage's copy of the folder follows.
    std::error_code ec;
    if (std::filesystem::remove(path, ec)) EM_ASM({ Module.dressupStorage.flush(); });
    return how == 1 ? engine::FileOffer::Shared : engine::FileOffer::Downloaded;
}

}  // namespace app
