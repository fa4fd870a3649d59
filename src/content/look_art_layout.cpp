/*
 * Looks up where an item stem sits on the model and works out the offer for a place in a strip.
 * Both answers come from constant tables and the arguments alone, so the same input gives the same
 * result.
 */
#include "content/look_art_layout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace content {
namespace {
constexpr auto kParts = [] {
    std::array<BodyPart, look_layout_data::kParts.size()> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const look_layout_data::Part& p = look_layout_data::kParts[i];
        parts[i] = {p.stem, p.drawOrder, {p.x, p.y}, {p.width, p.height}};
    }
    return parts;
}();
constexpr BodyPart kWholeModel{"", 0, {0.0f, 0.0f}, kModelSize};

enum class Way { Free, Coins, Video };
// Repeats along the strip; position 0 is always free.
constexpr std::array<Way, 8> kOfferPattern = {Way::Free, Way::Free, Way::Coins, Way::Video,
                                              Way::Coins, Way::Free, Way::Coins, Way::Video};
}  // namespace

const BodyPart& BodyPartOf(const std::string& stem) {
    // Compares the text of the stems, not their addresses, since one side is a std::string.
    const auto found = std::find_if(kParts.begin(), kParts.end(), [&](const BodyPart& p) { return stem == p.stem; });
    return found != kParts.end() ? *found : kWholeModel;
}

// In a strip of 8, position 2 costs 100 + 2900 * 1 / 6 = 583, rounded down to 550, and position 4
// costs 1550.
ItemOffer OfferAt(int position, int itemCount) {
    const Way way = kOfferPattern[static_cast<std::size_t>(position) % kOfferPattern.size()];
    if (position <= 0 || way == Way::Free) return {false, false, false, 0};
    // This floor and the one on the divisor below prevent a division by zero in strips of one or
    // two items.
    const int span = std::max(itemCount - 1, 1);
    // Rounded down to 50 coins, from the lowest price at position 1 to the highest at the end.
    const int rising = kLowestPrice + (kHighestPrice - kLowestPrice) * (position - 1) / std::max(span - 1, 1);
    // The clamp also holds the price at the top when a position lies beyond itemCount.
    const int price = std::clamp(rising / 50 * 50, kLowestPrice, kHighestPrice);
    return {true, way == Way::Video, way == Way::Coins, price};
}

}  // namespace content
