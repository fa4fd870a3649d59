/*
 * Judges a load by the unit's text first and the mode second, so a rejected unit uses up no random
 * draw.
 */
#include "ads/simulated/simulated_fill.h"

namespace engine {

namespace {
std::mt19937 seededDraws(std::uint32_t stream) {
    std::seed_seq seed{LaunchOptions::seed, stream};
    return std::mt19937(seed);
}
}  // namespace

SimulatedFill::SimulatedFill(AdFill mode, std::uint32_t stream) : mode_(mode), draws_(seededDraws(stream)) {}

bool SimulatedFill::IsPlaceholder(const std::string& adUnitId) {
    constexpr std::string_view head = "ENTER_";
    constexpr std::string_view tail = "_HERE";
    // The length check keeps the two ends from sharing a character: "ENTER_HERE" passes both other
    // tests, but its 10 characters are under the required 11.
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
