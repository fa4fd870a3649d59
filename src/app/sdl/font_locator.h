#pragma once
// Where the labels' typefaces live: the file named by the DRESSUP_FONT setting, else the
// DejaVu Sans that fontconfig finds, else Debian's usual place for it; then, for the letters
// DejaVu lacks, Debian's Noto fonts: Devanagari first, the other scripts, CJK and emoji.
#include <string>
#include <vector>

namespace app {

// One typeface of the fallback chain.
struct FontFace {
    std::string regular;
    std::string bold;  // empty: the regular one drawn emboldened
    long index = 0;    // the face within a collection file
};

struct FontFiles {
    std::string regular;
    std::string bold;  // the regular file when no bold face is found
    // Tried in order for a letter the first typeface does not draw.
    std::vector<FontFace> fallbacks;
};

// False with a message saying what was tried and how to fix it.
bool LocateFonts(FontFiles& files, std::string& error);

}  // namespace app
