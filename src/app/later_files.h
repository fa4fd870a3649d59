#pragma once
// Files of the game that come after the start: the page fetches the art and music of the
// screens after the menu in the background (src/app/web/page/files.js). In a window every
// file is there from the start, so nothing is ever on its way.
#include <string>

namespace app {

// Whether the files a scene draws and plays are all there; if not, they are fetched next.
bool SceneFilesReady(const std::string& scene);
// Whether the file at `path` is not there yet but on its way.
bool FileComing(const std::string& path);

}  // namespace app
