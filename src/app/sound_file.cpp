/*
 * Looks for the clip's .ogg on disk, then among files still coming; the .wav path is returned
 * without checking that it exists.
 */
#include "app/sound_file.h"

#include <filesystem>
#include <system_error>

#include "app/later_files.h"

namespace app {

std::string SoundFile(const std::string& folder, const std::string& clip) {
    const std::string base = folder + "/" + clip;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(base + ".ogg", ignored) || FileComing(base + ".ogg")) return base + ".ogg";
    return base + ".wav";
}

}  // namespace app
