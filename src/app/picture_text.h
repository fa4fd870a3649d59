#pragma once
// A picture's SVG text, read from the asset folder by the name the scenes give it, in the
// colour the name may ask for (svg_recolour.h). Names come from scene content: only plain
// relative paths inside the folder are read.
#include <optional>
#include <string>

namespace app {

std::optional<std::string> PictureText(const std::string& folder, const std::string& name);

}  // namespace app
