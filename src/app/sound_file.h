#pragma once
// The file of a named clip in the sound folder: <clip>.ogg where there is one, or one on its
// way (the music loops, compressed for the page's download), else <clip>.wav (the effects).
#include <string>

namespace app {

std::string SoundFile(const std::string& folder, const std::string& clip);

}  // namespace app
