#include "app/sdl/font_locator.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#ifdef DRESSUP_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace app {
namespace {
constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kDebianFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kNotoFolder = "/usr/share/fonts/truetype/noto/";
constexpr const char* kNotoOpenTypeFolder = "/usr/share/fonts/opentype/noto/";

bool isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// DejaVu Sans's regular and bold files as fontconfig knows them, from one look through the
// system's fonts. Only an exact family match counts: fontconfig always answers with some font,
// and a substitute could lack the glyphs the labels need.
struct Found {
    std::optional<std::string> regular, bold;
};
#ifdef DRESSUP_HAS_FONTCONFIG
std::optional<std::string> fontconfigFile(bool bold) {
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

Found fontconfigFiles() {
    if (!FcInit()) return {};
    Found found{fontconfigFile(false), fontconfigFile(true)};
    // Nothing else asks fontconfig anything: its caches can go.
    FcFini();
    return found;
}
#else
Found fontconfigFiles() { return {}; }
#endif

// Debian's Noto fonts: the Devanagari face for Hindi first, the general one (Latin, Greek,
// Cyrillic beyond DejaVu), then one face per other script, CJK, emoji and the symbol faces.
std::vector<FontFace> notoFallbacks(const std::string& truetype, const std::string& opentype) {
    std::vector<FontFace> faces;
#ifdef __EMSCRIPTEN__
    // The page starts with DejaVu cut to Latin letters; the whole of it follows in the
    // background, and the Devanagari faces come when a label first needs them (web_fonts.cpp).
    faces.push_back({std::string(kDebianFolder) + "DejaVuSans.ttf", std::string(kDebianFolder) + "DejaVuSans-Bold.ttf", 0});
    faces.push_back({truetype + "NotoSansDevanagari-Regular.ttf", truetype + "NotoSansDevanagari-Bold.ttf", 0});
#endif
    const auto add = [&](const std::string& folder, const std::string& family, long index = 0) {
        const std::string regular = folder + family + "-Regular.ttf";
        const std::string bold = folder + family + "-Bold.ttf";
        if (isFile(regular)) faces.push_back({regular, isFile(bold) ? bold : std::string(), index});
    };
    add(truetype, "NotoSansDevanagari");
    add(truetype, "NotoSans");
    std::vector<std::string> scripts;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(truetype, ec)) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = "-Regular.ttf";
        if (name.rfind("NotoSans", 0) != 0 || name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string family = name.substr(0, name.size() - suffix.size());
        if (family == "NotoSans" || family == "NotoSansDevanagari" || family.find("Symbols") != std::string::npos ||
            family.find("UI") != std::string::npos || family.find("Mono") != std::string::npos ||
            family.find("Display") != std::string::npos)
            continue;
        scripts.push_back(family);
    }
    std::sort(scripts.begin(), scripts.end());
    for (const std::string& family : scripts) add(truetype, family);
    // The collection's third face is the one for Simplified Chinese; it holds all the CJK letters.
    if (const std::string cjk = opentype + "NotoSansCJK-Regular.ttc"; isFile(cjk)) {
        const std::string bold = opentype + "NotoSansCJK-Bold.ttc";
        faces.push_back({cjk, isFile(bold) ? bold : std::string(), 2});
    }
    if (const std::string emoji = truetype + "NotoColorEmoji.ttf"; isFile(emoji)) faces.push_back({emoji, emoji, 0});
    add(truetype, "NotoSansSymbols");
    add(truetype, "NotoSansSymbols2");
    return faces;
}

std::string chosen(bool bold, const std::optional<std::string>& found) {
#ifdef __EMSCRIPTEN__
    // The first screen's cut of DejaVu, which the page brings before the start.
    if (const std::string latin = bold ? "/fonts/DejaVuSans-Bold-Latin.ttf" : "/fonts/DejaVuSans-Latin.ttf"; isFile(latin))
        return latin;
#endif
    if (found && isFile(*found)) return *found;
    const std::string fallback = std::string(kDebianFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    return isFile(fallback) ? fallback : std::string();
}

// What one look found, for one value of DRESSUP_FONT.
struct Located {
    std::string setting;
    FontFiles files;
};

bool locate(FontFiles& files, std::string& error) {
    if (const char* setting = std::getenv("DRESSUP_FONT"); setting && *setting) {
        if (!isFile(setting)) {
            std::error_code ec;
            const auto status = std::filesystem::status(setting, ec);
            const char* what = status.type() == std::filesystem::file_type::not_found ? "does not exist"
                               : ec                                                   ? "cannot be looked at"
                                                                                      : "is not a regular file";
            error = std::string("the font file named by DRESSUP_FONT ") + what + ": " + setting;
            return false;
        }
        files.regular = files.bold = setting;
        files.fallbacks = notoFallbacks(kNotoFolder, kNotoOpenTypeFolder);
        return true;
    }
    const Found found = fontconfigFiles();
    files.regular = chosen(false, found.regular);
    if (files.regular.empty()) {
        error = "no DejaVu Sans font found (looked through fontconfig and in " + std::string(kDebianFolder) +
                "); install Debian's fonts-dejavu-core or set DRESSUP_FONT to a .ttf file";
        return false;
    }
    files.bold = chosen(true, found.bold);
    if (files.bold.empty()) files.bold = files.regular;
    files.fallbacks = notoFallbacks(kNotoFolder, kNotoOpenTypeFolder);
    return true;
}
}  // namespace

bool LocateFonts(FontFiles& files, std::string& error) {
    // The window's drawer and the camera both ask, and the look through the system's fonts is
    // a slow part of a start: it is done once a run, and again only for another DRESSUP_FONT.
    static std::mutex mutex;
    static std::optional<Located> last;
    const char* setting = std::getenv("DRESSUP_FONT");
    const std::string named = setting ? setting : "";
    std::lock_guard<std::mutex> lock(mutex);
    if (last && last->setting == named) {
        files = last->files;
        return true;
    }
    if (!locate(files, error)) return false;
    last = Located{named, files};
    return true;
}

}  // namespace app
