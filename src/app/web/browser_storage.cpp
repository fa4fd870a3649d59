#include "app/web/browser_storage.h"

#include <emscripten.h>

#include <string>

#include "platform/file_ops.h"
#include "platform/log.h"

namespace app {
namespace {
void copyToStorage(const std::string& path) {
    if (path.rfind(std::string(BrowserStorage::kDataFolder) + "/", 0) != 0) return;
    EM_ASM({ Module.dressupStorage.flush(); });
}
}  // namespace

void BrowserStorage::Install() {
    engine::SetAfterDurableWrite(copyToStorage);
    // A problem met while the folder was loaded, before the log was there to take it.
    EM_ASM({ Module.dressupStorage.attached = true; Module.dressupStorage.reportEarlier(); });
}

}  // namespace app

// The page's storage code reports a problem here, so it reaches the game's log.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_storage_warning(const char* text) {
    engine::Log::Warning(std::string("Progress is not kept in this browser's storage: ") + text);
}
