#include "app/openable_address.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "platform/files/log.h"

namespace app {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The text with its percent escapes read, again while any are left, as a mail program may
// read "%2561" as "%61" and then as "a".
std::string Decoded(std::string_view text) {
    std::string out(text);
    for (bool changed = true; changed;) {
        changed = false;
        std::string next;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i] == '%' && i + 2 < out.size() && std::isxdigit(static_cast<unsigned char>(out[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(out[i + 2]))) {
                next.push_back(static_cast<char>(std::stoi(out.substr(i + 1, 2), nullptr, 16)));
                i += 2;
                changed = true;
            } else {
                next.push_back(out[i]);
            }
        }
        out = std::move(next);
    }
    return out;
}

// A mail address may ask the mail program to attach a file ("attach=", "attachment=");
// a local file must never leave that way. The query is read as a mail program may read it:
// escapes decoded, fields parted by '&', ';' or '?', a name with spaces or controls round it.
bool AsksForAnAttachment(std::string_view query) {
    const std::string lower = Lower(Decoded(query));
    std::size_t start = 0;
    while (start <= lower.size()) {
        const std::size_t end = std::min(lower.find_first_of("&;?", start), lower.size());
        std::size_t name = start;
        while (name < end && static_cast<unsigned char>(lower[name]) <= 0x20) ++name;
        if (lower.compare(name, 6, "attach") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool IsOpenableAddress(const std::string& url) {
    static constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "mailto:"};
    const auto scheme = std::find_if(std::begin(kSchemes), std::end(kSchemes),
                                     [&](std::string_view s) { return url.rfind(s, 0) == 0; });
    if (scheme == std::end(kSchemes)) return false;
    // Printable ASCII only: no spaces or controls, and none of the characters beyond ASCII
    // that break a line (U+0085, U+2028) or turn text round (U+202E) as the opener shows it.
    const bool plain = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
    if (!plain) return false;
    const std::string_view rest = std::string_view(url).substr(scheme->size());
    if (rest.empty()) return false;
    if (*scheme == "mailto:") {
        const std::size_t query = rest.find('?');
        if (query == 0) return false;
        return query == std::string_view::npos || !AsksForAnAttachment(rest.substr(query + 1));
    }
    // A web or store address names a host (or an item) first.
    return rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

engine::OpenResult RefuseAddress(const std::string& url) {
    engine::Log::Warning("Not opening '" + url + "': not a web, store or mail address");
    return {false, "its address is not a web or store address"};
}

}  // namespace app
