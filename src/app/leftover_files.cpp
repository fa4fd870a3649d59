/*
 * Runs three passes: the data folder, its Pictures folder, then the backups. The first two hand
 * the engine a test that says which names belong to the game. These tests cut the known parts off
 * a name and check what is left character by character, for plain ASCII letters and digits. They
 * are strict because a name that passes marks a file that may be deleted.
 */
#include "app/leftover_files.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "core/save_backups.h"
#include "platform/engine/application.h"
#include "platform/files/file_ops.h"
#include "platform/files/json_file_store.h"

namespace app {
namespace {

bool Letters(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}
bool Digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// `name` without `suffix` at its end, or nothing.
bool Strip(std::string_view& name, std::string_view suffix) {
    // The size check must come first: for a name shorter than the suffix the subtraction would
    // wrap round and substr would throw.
    if (name.size() < suffix.size() || name.substr(name.size() - suffix.size()) != suffix) return false;
    name.remove_suffix(suffix.size());
    return true;
}

// A saved outfit's thumbnail: "Outfit-<look>-<slot>.png".
bool IsThumbnailName(std::string_view name) {
    if (name.rfind("Outfit-", 0) != 0 || !Strip(name, ".png")) return false;
    name.remove_prefix(7);
    const std::size_t dash = name.rfind('-');
    // With the prefix gone, "Ball-3" has its dash at 4 and a size of 6, so exactly one character
    // follows the dash.
    return dash != std::string_view::npos && Letters(name.substr(0, dash)) && name.size() == dash + 2 &&
           name.back() >= '1' && name.back() <= '9';
}

// A photo: "<look>-YYYYMMDD-HHMMSS.png", or with "-<n>" before ".png".
bool IsPhotoName(std::string_view name) {
    if (!Strip(name, ".png")) return false;
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !Letters(name.substr(0, dash))) return false;
    std::string_view stamp = name.substr(dash + 1);
    // A stamp is 15 long with its dash at 8, like "12345678-123456". "12345678-123456-2" loses its
    // "-2" here; a tail that is not all digits stays on and fails the length check below.
    if (stamp.size() > 15 && stamp[15] == '-' && Digits(stamp.substr(16))) stamp = stamp.substr(0, 15);
    return stamp.size() == 15 && stamp[8] == '-' && Digits(stamp.substr(0, 8)) && Digits(stamp.substr(9));
}

}  // namespace

void RemoveLeftoverFiles() {
    const std::string data = engine::Application::persistentDataPath();
    engine::RemoveLeftoverTempFiles(data, [](std::string_view name) {
        for (std::string_view file : {"SavedGame.json", "prefs.json", "Outfits.json"})
            if (engine::JsonFileStore::IsFileOrKeptAside(name, file)) return true;
        return IsThumbnailName(name);
    });
    // Pictures only as a folder of its own, never one a link points to.
    const std::filesystem::path pictures = std::filesystem::path(data) / "Pictures";
    std::error_code ec;
    // symlink_status looks at the link itself, not its target, so a linked folder is skipped, as
    // is one that does not exist.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(pictures, ec)))
        engine::RemoveLeftoverTempFiles(pictures.string(), IsPhotoName);
    SaveBackups::RemoveLeftoverTempFiles();
}

}  // namespace app
