/*
 * Cuts an SVG text in three around the root element's attributes, so that a new size can be
 * written without parsing the drawing again. Parse reads the drawing's own coordinates and takes
 * width, height and viewBox out; Text joins the pieces again with new values for these three.
 * SizedText shows the whole drawing and BandText a strip of it, both through Text, so Parse must
 * have succeeded first.
 */
#include "app/svg_document.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace app {
namespace {
struct Attribute {
    std::size_t begin = 0, end = 0;  // the whole `name="value"`, leading space included
    std::string value;
};

// The attribute `name` of an element's attribute text.
std::optional<Attribute> findAttribute(const std::string& attrs, std::string_view name) {
    std::size_t at = 0;
    while ((at = attrs.find(name, at)) != std::string::npos) {
        // Whitespace must stand before the name, so that looking for "width" passes over
        // "stroke-width".
        const bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(attrs[at - 1]));
        std::size_t p = at + name.size();
        while (p < attrs.size() && std::isspace(static_cast<unsigned char>(attrs[p]))) ++p;
        if (startsName && p < attrs.size() && attrs[p] == '=') {
            ++p;
            while (p < attrs.size() && std::isspace(static_cast<unsigned char>(attrs[p]))) ++p;
            if (p >= attrs.size() || (attrs[p] != '"' && attrs[p] != '\'')) return std::nullopt;
            const std::size_t close = attrs.find(attrs[p], p + 1);
            if (close == std::string::npos) return std::nullopt;
            // Starts one character early to take the leading space along: erasing this range
            // leaves the neighbouring attributes apart.
            return Attribute{at - 1, close + 1, attrs.substr(p + 1, close - p - 1)};
        }
        at += name.size();
    }
    return std::nullopt;
}

// strtof stops at the first character that cannot belong to a number: "120px" gives 120, and text
// without a number gives 0.
float number(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

void removeAttribute(std::string& attrs, std::string_view name) {
    if (auto a = findAttribute(attrs, name)) attrs.erase(a->begin, a->end - a->begin);
}
}  // namespace

bool SvgDocument::Parse(std::string text) {
    std::size_t root = text.find("<svg");
    // Passes over longer tag names that begin the same way. The whitespace asked for here is also
    // what findAttribute needs before the first attribute's name.
    while (root != std::string::npos && root + 4 < text.size() &&
           !std::isspace(static_cast<unsigned char>(text[root + 4])))
        root = text.find("<svg", root + 4);
    if (root == std::string::npos) return false;
    const std::size_t attrsBegin = root + 4;
    std::size_t attrsEnd = text.find('>', attrsBegin);
    if (attrsEnd == std::string::npos) return false;
    // The slash of a self-closing root goes to tail_, or attributes written later would follow it.
    if (attrsEnd > attrsBegin && text[attrsEnd - 1] == '/') --attrsEnd;
    head_ = text.substr(0, attrsBegin);
    attributes_ = text.substr(attrsBegin, attrsEnd - attrsBegin);
    tail_ = text.substr(attrsEnd);

    // Read before the removals below; each Attribute holds its own copy of the value, so it
    // outlives the change to attributes_.
    const auto width = findAttribute(attributes_, "width");
    const auto height = findAttribute(attributes_, "height");
    if (auto box = findAttribute(attributes_, "viewBox")) {
        // Four numbers apart by spaces or commas; one missing counts 0.
        const std::string& values = box->value;
        const auto apart = [](char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); };
        float v[4] = {};
        std::size_t p = 0;
        for (float& f : v) {
            while (p < values.size() && apart(values[p])) ++p;
            const std::size_t start = p;
            while (p < values.size() && !apart(values[p])) ++p;
            f = number(values.substr(start, p - start));
        }
        origin_ = {v[0], v[1]};
        natural_ = {v[2], v[3]};
    } else if (width && height) {
        // The drawing keeps its own coordinates once the size changes.
        natural_ = {number(width->value), number(height->value)};
    }
    if (auto aspect = findAttribute(attributes_, "preserveAspectRatio"))
        stretches_ = aspect->value.find("none") != std::string::npos;
    // Text writes these three itself, and XML does not allow an attribute twice in one element.
    removeAttribute(attributes_, "width");
    removeAttribute(attributes_, "height");
    removeAttribute(attributes_, "viewBox");
    // The pieces are already stored when this fails, so the result has to be checked before the
    // object is used.
    return natural_.x > 0.0f && natural_.y > 0.0f;
}

std::string SvgDocument::Text(int width, int height, glm::vec4 view) const {
    // Formatted as a stream with nine digits would be, without a stream: a screen's pictures
    // are each given their size this way in its first frame.
    char size[192];
    const int length = std::snprintf(size, sizeof size, " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\"",
                                     width, height, static_cast<double>(view.x), static_cast<double>(view.y),
                                     static_cast<double>(view.z), static_cast<double>(view.w));
    // snprintf returns the length it wanted, which may pass the buffer, or a negative number on
    // failure; the clamp keeps the append inside what was written.
    const auto written = static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof size) - 1));
    std::string text;
    text.reserve(head_.size() + written + attributes_.size() + tail_.size());
    text.append(head_).append(size, written);
    text.append(attributes_).append(tail_);
    return text;
}

std::string SvgDocument::SizedText(int width, int height) const {
    return Text(width, height, {origin_, natural_});
}

// Height must be above zero. A drawing 100 units high shown at 400 rows has 0.25 units a row, so
// top 100 and rows 50 give a view from 25 units below the origin, 12.5 high.
std::string SvgDocument::BandText(int width, int height, int top, int rows) const {
    const float perRow = natural_.y / static_cast<float>(height);
    return Text(width, rows, {origin_.x, origin_.y + perRow * static_cast<float>(top), natural_.x,
                              perRow * static_cast<float>(rows)});
}

}  // namespace app
