#include "app/picture_text.h"

#include <cstdio>

#include "app/svg_recolour.h"
#include "core/item_details.h"

namespace app {
namespace {
std::optional<std::string> FileText(const std::string& folder, const std::string& name) {
    const bool safe = !name.empty() && name.find("..") == std::string::npos && name.front() != '/' &&
                      name.find('\\') == std::string::npos;
    if (!safe) return std::nullopt;
    // Read in large pieces straight into the text: a screen asks for a score of pictures at once,
    // and in the page a stream's character-by-character copy was a good part of its first frame.
    std::FILE* in = std::fopen((folder + "/" + name + ".svg").c_str(), "rb");
    if (!in) return std::nullopt;
    std::string text;
    char piece[16384];
    for (std::size_t got; (got = std::fread(piece, 1, sizeof piece, in)) > 0;) text.append(piece, got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) return std::nullopt;
    return text;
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
