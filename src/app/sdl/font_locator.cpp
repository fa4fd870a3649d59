#include "app/sdl/font_locator.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#ifdef DRESSUP_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace app {
namespace {
constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kDebianFolder = "/usr/share/fonts/truetype/dejavu/";

bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

#ifdef DRESSUP_HAS_FONTCONFIG
// Only an exact family match counts: fontconfig always answers with some font, and a
// substitute could lack the glyphs the labels need.
std::optional<std::string> fontconfigFile(bool bold) {
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::optional<std::string> file;
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string(reinterpret_cast<char*>(family)) == kFamily &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}
#else
std::optional<std::string> fontconfigFile(bool) { return std::nullopt; }
#endif

std::string find(bool bold) {
    if (auto file = fontconfigFile(bold); file && isFile(*file)) return *file;
    const std::string fallback = std::string(kDebianFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    return isFile(fallback) ? fallback : std::string();
}
}  // namespace

bool LocateFonts(FontFiles& files, std::string& error) {
    if (const char* setting = std::getenv("DRESSUP_FONT"); setting && *setting) {
        if (!isFile(setting)) {
            error = std::string("the font file named by DRESSUP_FONT does not exist: ") + setting;
            return false;
        }
        files.regular = files.bold = setting;
        return true;
    }
    files.regular = find(false);
    if (files.regular.empty()) {
        error = "no DejaVu Sans font found (looked through fontconfig and in " + std::string(kDebianFolder) +
                "); install Debian's fonts-dejavu-core or set DRESSUP_FONT to a .ttf file";
        return false;
    }
    files.bold = find(true);
    if (files.bold.empty()) files.bold = files.regular;
#ifdef DRESSUP_HAS_FONTCONFIG
    // Nothing else asks fontconfig anything: its caches can go.
    FcFini();
#endif
    return true;
}

}  // namespace app
