/*
 * On the page both questions go to the script object window.dressupFiles; in other builds the
 * answers are fixed.
 */
#include "app/later_files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

#ifdef __EMSCRIPTEN__
bool SceneFilesReady(const std::string& scene) {
    // Without that object every scene counts as ready and, in FileComing, no file as on its way.
    return EM_ASM_INT({ return !window.dressupFiles || window.dressupFiles.sceneReady(UTF8ToString($0)) ? 1 : 0; },
                      scene.c_str()) != 0;
}

bool FileComing(const std::string& path) {
    return EM_ASM_INT({ return window.dressupFiles && window.dressupFiles.coming(UTF8ToString($0)) ? 1 : 0; },
                      path.c_str()) != 0;
}
#else
bool SceneFilesReady(const std::string&) { return true; }
bool FileComing(const std::string&) { return false; }
#endif

}  // namespace app
