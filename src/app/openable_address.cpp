#include "app/openable_address.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace app {

bool IsOpenableAddress(const std::string& url) {
    static constexpr const char* kSchemes[] = {"http://", "https://", "market://", "mailto:"};
    const bool known = std::any_of(std::begin(kSchemes), std::end(kSchemes),
                                   [&](const char* s) { return url.rfind(s, 0) == 0; });
    const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) || c == ' '; });
    return known && plain;
}

}  // namespace app
