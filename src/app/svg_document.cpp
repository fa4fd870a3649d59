#include "app/svg_document.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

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
        const bool startsName = at > 0 && std::isspace(static_cast<unsigned char>(attrs[at - 1]));
        std::size_t p = at + name.size();
        while (p < attrs.size() && std::isspace(static_cast<unsigned char>(attrs[p]))) ++p;
        if (startsName && p < attrs.size() && attrs[p] == '=') {
            ++p;
            while (p < attrs.size() && std::isspace(static_cast<unsigned char>(attrs[p]))) ++p;
            if (p >= attrs.size() || (attrs[p] != '"' && attrs[p] != '\'')) return std::nullopt;
            const std::size_t close = attrs.find(attrs[p], p + 1);
            if (close == std::string::npos) return std::nullopt;
            return Attribute{at - 1, close + 1, attrs.substr(p + 1, close - p - 1)};
        }
        at += name.size();
    }
    return std::nullopt;
}

float number(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

void removeAttribute(std::string& attrs, std::string_view name) {
    if (auto a = findAttribute(attrs, name)) attrs.erase(a->begin, a->end - a->begin);
}
}  // namespace

bool SvgDocument::Parse(std::string text) {
    std::size_t root = text.find("<svg");
    while (root != std::string::npos && root + 4 < text.size() &&
           !std::isspace(static_cast<unsigned char>(text[root + 4])))
        root = text.find("<svg", root + 4);
    if (root == std::string::npos) return false;
    const std::size_t attrsBegin = root + 4;
    std::size_t attrsEnd = text.find('>', attrsBegin);
    if (attrsEnd == std::string::npos) return false;
    if (attrsEnd > attrsBegin && text[attrsEnd - 1] == '/') --attrsEnd;
    head_ = text.substr(0, attrsBegin);
    attributes_ = text.substr(attrsBegin, attrsEnd - attrsBegin);
    tail_ = text.substr(attrsEnd);

    const auto width = findAttribute(attributes_, "width");
    const auto height = findAttribute(attributes_, "height");
    if (auto box = findAttribute(attributes_, "viewBox")) {
        std::string values = box->value;
        for (char& c : values)
            if (c == ',') c = ' ';
        std::istringstream in(values);
        std::string x, y, w, h;
        in >> x >> y >> w >> h;
        origin_ = {number(x), number(y)};
        natural_ = {number(w), number(h)};
    } else if (width && height) {
        // The drawing keeps its own coordinates once the size changes.
        natural_ = {number(width->value), number(height->value)};
    }
    if (auto aspect = findAttribute(attributes_, "preserveAspectRatio"))
        stretches_ = aspect->value.find("none") != std::string::npos;
    removeAttribute(attributes_, "width");
    removeAttribute(attributes_, "height");
    removeAttribute(attributes_, "viewBox");
    if (natural_.x <= 0.0f || natural_.y <= 0.0f) return false;
    FindBackdrop();
    return true;
}

void SvgDocument::FindBackdrop() {
    backdrop_.reset();
    // Only the shape written first, after the definitions, lies under everything.
    std::size_t at = tail_.find('>');
    if (at == std::string::npos) return;
    ++at;
    auto skipSpace = [&] {
        while (at < tail_.size() && std::isspace(static_cast<unsigned char>(tail_[at]))) ++at;
    };
    skipSpace();
    std::string defs;
    if (tail_.compare(at, 6, "<defs>") == 0) {
        const std::size_t close = tail_.find("</defs>", at);
        if (close == std::string::npos) return;
        defs = tail_.substr(at, close - at);
        at = close + 7;
        skipSpace();
    }
    if (tail_.compare(at, 6, "<rect ") != 0) return;
    const std::size_t end = tail_.find("/>", at);
    if (end == std::string::npos || tail_.find('>', at) != end + 1) return;
    const std::string rect = tail_.substr(at + 5, end - at - 5);
    // Anything that would make it other than a plain opaque fill of the whole drawing.
    for (const char* other : {"opacity", "fill-opacity", "stroke", "transform", "style", "class", "clip-path", "mask", "filter", "rx", "ry"})
        if (findAttribute(rect, other)) return;
    auto value = [&](const std::string& attrs, std::string_view name, float otherwise) {
        const auto a = findAttribute(attrs, name);
        return a ? number(a->value) : otherwise;
    };
    if (value(rect, "x", 0.0f) != origin_.x || value(rect, "y", 0.0f) != origin_.y || value(rect, "width", -1.0f) != natural_.x ||
        value(rect, "height", -1.0f) != natural_.y)
        return;
    auto colour = [](const std::string& text) -> std::optional<glm::vec3> {
        if (text.size() != 7 || text[0] != '#') return std::nullopt;
        for (std::size_t i = 1; i < 7; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        const long rgb = std::strtol(text.c_str() + 1, nullptr, 16);
        return glm::vec3(static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF), static_cast<float>(rgb & 0xFF));
    };
    const auto fill = findAttribute(rect, "fill");
    if (!fill) return;
    SvgBackdrop made;
    if (const auto plain = colour(fill->value)) {
        made.stops.push_back({0.0f, *plain});
    } else {
        // A linear gradient of the drawing's box, its ends in per cent, its stops in colours.
        const std::string& ref = fill->value;
        if (ref.rfind("url(#", 0) != 0 || ref.back() != ')') return;
        const std::string id = ref.substr(5, ref.size() - 6);
        const std::size_t open = defs.find("<linearGradient id=\"" + id + "\"");
        if (open == std::string::npos) return;
        const std::size_t head = defs.find('>', open);
        const std::size_t close = defs.find("</linearGradient>", open);
        if (head == std::string::npos || close == std::string::npos || head > close || defs[head - 1] == '/') return;
        const std::string attrs = defs.substr(open + 15, head - open - 15);
        for (const char* other : {"gradientUnits", "gradientTransform", "spreadMethod", "href", "xlink:href", "style"})
            if (findAttribute(attrs, other)) return;
        auto percent = [&](std::string_view name, float otherwise) -> std::optional<float> {
            const auto a = findAttribute(attrs, name);
            if (!a) return otherwise;
            if (a->value.empty() || a->value.back() != '%') return std::nullopt;
            return number(a->value) / 100.0f;
        };
        const auto x1 = percent("x1", 0.0f), y1 = percent("y1", 0.0f), x2 = percent("x2", 1.0f), y2 = percent("y2", 0.0f);
        // Along an axis only: a slanted one across a box of another shape is read in more
        // than one way, and the general rasteriser's way is the one drawn.
        if (!x1 || !y1 || !x2 || !y2 || (*x1 != *x2 && *y1 != *y2)) return;
        made.from = {*x1, *y1};
        made.to = {*x2, *y2};
        for (std::size_t stop = defs.find("<stop", head); stop != std::string::npos && stop < close; stop = defs.find("<stop", stop + 5)) {
            const std::size_t stopEnd = defs.find('>', stop);
            const std::string stopAttrs = defs.substr(stop + 5, stopEnd - stop - 5);
            if (findAttribute(stopAttrs, "stop-opacity") || findAttribute(stopAttrs, "style")) return;
            const auto offset = findAttribute(stopAttrs, "offset");
            const auto c = findAttribute(stopAttrs, "stop-color");
            const auto rgb = c ? colour(c->value) : std::nullopt;
            if (!offset || !rgb || offset->value.find('%') != std::string::npos) return;
            // Each stop's offset at least the one before, as the gradient's rule has it.
            const float o = std::clamp(number(offset->value), made.stops.empty() ? 0.0f : made.stops.back().offset, 1.0f);
            made.stops.push_back({o, *rgb});
        }
        if (made.stops.empty()) return;
    }
    bare_ = tail_.substr(0, at) + tail_.substr(end + 2);
    backdrop_ = std::move(made);
}

const SvgBackdrop* SvgDocument::BackdropAt(int width, int height) const {
    if (!backdrop_ || width <= 0 || height <= 0) return nullptr;
    // A drawing that keeps its shape fills the box only at its own proportions.
    const float wide = static_cast<float>(width) * natural_.y, tall = static_cast<float>(height) * natural_.x;
    if (!stretches_ && std::abs(wide - tall) > 1e-4f * std::max(wide, tall)) return nullptr;
    return &*backdrop_;
}

std::string SvgDocument::Text(int width, int height, glm::vec4 view, bool withBackdrop) const {
    std::ostringstream out;
    out.precision(9);
    out << head_ << " width=\"" << width << "\" height=\"" << height << "\" viewBox=\"" << view.x << ' ' << view.y << ' '
        << view.z << ' ' << view.w << '"' << attributes_ << (withBackdrop || !backdrop_ ? tail_ : bare_);
    return out.str();
}

std::string SvgDocument::SizedText(int width, int height, bool withBackdrop) const {
    return Text(width, height, {origin_, natural_}, withBackdrop);
}

std::string SvgDocument::BandText(int width, int height, int top, int rows, bool withBackdrop) const {
    const float perRow = natural_.y / static_cast<float>(height);
    return Text(width, rows, {origin_.x, origin_.y + perRow * static_cast<float>(top), natural_.x,
                              perRow * static_cast<float>(rows)},
                withBackdrop);
}

}  // namespace app
