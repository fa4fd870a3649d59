#pragma once
// The files of the saved outfits in the data folder: "Outfits.json", kept by the game's
// guarded JSON store exactly as the save file is, and the thumbnails beside it,
// "Outfit-<look>-<slot>.png". Paths are made from the game's own names only.
#include <functional>
#include <string>
#include <string_view>

#include "platform/files/json.h"

class OutfitFile {
public:
    OutfitFile() = delete;

    static std::string Path();
    static std::string ThumbnailName(const std::string& look, int slot);
    static std::string ThumbnailPath(const std::string& look, int slot);
    // Hands the file's object to `take` (with the file's path, for warnings); a missing file
    // hands nothing, a broken one is kept aside with a warning.
    static void Load(const std::function<void(const engine::Json& object, const std::string& source)>& take);
    // False, with a warning logged, when the file was not written; the old one stays whole.
    static bool Save(std::string_view text);
    // A value of the file that is not taken: a warning, and the store keeps the file's bytes.
    static void WarnSkipped(std::string_view where, std::string_view expected, std::string_view found);
    // Forgets the store (a data folder that changes between tests).
    static void Reset();
};
