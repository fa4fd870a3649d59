#pragma once
// Where the labels' typeface lives: the file named by the DRESSUP_FONT setting, else the
// DejaVu Sans that fontconfig finds, else Debian's usual place for it.
#include <string>

namespace app {

struct FontFiles {
    std::string regular;
    std::string bold;  // the regular file when no bold face is found
};

// False with a message saying what was tried and how to fix it.
bool LocateFonts(FontFiles& files, std::string& error);

}  // namespace app
