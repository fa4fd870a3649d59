#include "app/web/browser_storage.h"

#include <emscripten.h>

#include <string>

#include "app/web/page_hooks.h"
#include "core/nvo_save_load.h"
#include "core/save_backups.h"
#include "platform/files/file_ops.h"
#include "platform/files/log.h"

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

// The save file carried in and out of the page as a file of the player's own: the page
// downloads the save file as it is, and an uploaded file is put back exactly as a backup is
// put back (read with the store's guards into a fresh record, then written through the
// ordinary save, which copies it into the browser's storage).
namespace {
std::string saveAnswer;
}

// Where the save file is, for the page to read and offer as a download.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_save_path() {
    saveAnswer = NVO_SaveLoad::FilePath();
    return saveAnswer.c_str();
}

// Puts the file at `path` (the page has written the upload there) in place of the progress:
// "" when it did, otherwise why not, the progress being left as it was.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dressup_import_save(const char* path) {
    saveAnswer.clear();
    if (!SaveBackups::Restore(path))
        saveAnswer = "that file is not a Dressup Studio save this game can read, so your progress is as it was";
    // What shows the progress is drawn again.
    app::WakePage();
    return saveAnswer.c_str();
}
