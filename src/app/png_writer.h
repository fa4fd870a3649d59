#pragma once
// Writes a picture as PNG bytes quickly: the fastest zlib level, each row filtered against
// its left neighbour (flat colours and soft gradients then pack well), bands of rows packed
// side by side on the machine's cores. A photo of the full canvas takes a few milliseconds,
// many times quicker than one stream at the usual level.
#include <cstdint>
#include <string>

namespace app {

// `pixels` holds `height` rows of `width` 0xAARRGGBB values, `pitch` bytes apart. The
// picture is written without its alpha. False (with the reason) when zlib fails.
bool EncodePng(const std::uint32_t* pixels, int width, int height, int pitch, std::string& png, std::string& error);

}  // namespace app
