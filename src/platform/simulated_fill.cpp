/*
 * Decides whether a simulated advert request is filled: an empty or placeholder unit never is, and
 * for others the mode decides.
 */
#include "platform/simulated_fill.h"

namespace engine {

bool SimulatedFill::IsPlaceholder(const std::string& adUnitId) {
    constexpr std::string_view head = "ENTER_";
    constexpr std::string_view tail = "_HERE";
    // The length test stops head and tail sharing characters: "ENTER_HERE" passes both other tests
    // but has 10 characters, not 11.
    return adUnitId.size() >= head.size() + tail.size() && adUnitId.starts_with(head) && adUnitId.ends_with(tail);
}

bool SimulatedFill::Fills(const std::string& adUnitId) {
    if (adUnitId.empty() || IsPlaceholder(adUnitId)) return false;
    switch (mode_) {
        case AdFill::Fill: return true;
        case AdFill::NoFill: return false;
        case AdFill::Flaky: return std::bernoulli_distribution(0.5)(draws_);
    }
    return false;
}

}  // namespace engine
