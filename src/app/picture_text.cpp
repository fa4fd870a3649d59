#include "app/picture_text.h"

#include <fstream>
#include <sstream>

#include "app/svg_recolour.h"
#include "core/item_details.h"

namespace app {
namespace {
std::optional<std::string> FileText(const std::string& folder, const std::string& name) {
    const bool safe = !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
                      name.find('\\') == std::string::npos;
    if (!safe) return std::nullopt;
    std::ifstream in(folder + "/" + name + ".svg", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

std::optional<std::string> PictureText(const std::string& folder, const std::string& name) {
    const ItemDetails::Coloured coloured = ItemDetails::Split(name);
    auto text = FileText(folder, coloured.picture);
    if (!text || coloured.colour.empty()) return text;
    const std::string source = FamilySourceOf(coloured.picture);
    const auto family = source == coloured.picture ? text : FileText(folder, source);
    return Recoloured(*text, family ? *family : *text, coloured.colour);
}

}  // namespace app
