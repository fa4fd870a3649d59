#pragma once
// The file of a named clip in the sound folder: <clip>.ogg where there is one (the music
// loops, compressed for the page's download), else <clip>.wav (the short effects).
#include <string>

namespace app {

std::string SoundFile(const std::string& folder, const std::string& clip);

}  // namespace app
