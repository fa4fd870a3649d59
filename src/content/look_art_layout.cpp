#include "content/look_art_layout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace content {
namespace {
constexpr std::array<BodyPart, 22> kParts = {{
    {"mehndi", 1, {0.0f, -60.0f}, {560.0f, 420.0f}},
    {"shoes", 2, {0.0f, -590.0f}, {360.0f, 140.0f}},
    {"shorts", 3, {0.0f, -250.0f}, {420.0f, 380.0f}},
    {"dress", 4, {0.0f, -120.0f}, {520.0f, 1000.0f}},
    {"top", 5, {0.0f, 90.0f}, {480.0f, 420.0f}},
    {"dupatta", 6, {0.0f, 0.0f}, {560.0f, 1100.0f}},
    {"necklace", 7, {0.0f, 250.0f}, {200.0f, 140.0f}},
    {"mangalsutra", 8, {0.0f, 220.0f}, {160.0f, 170.0f}},
    {"mala", 9, {0.0f, 180.0f}, {240.0f, 260.0f}},
    {"bangles", 10, {0.0f, -80.0f}, {520.0f, 100.0f}},
    {"bouquet", 11, {120.0f, -60.0f}, {260.0f, 300.0f}},
    {"hair", 12, {0.0f, 470.0f}, {360.0f, 460.0f}},
    {"eyebrow", 13, {0.0f, 530.0f}, {140.0f, 30.0f}},
    {"eyeshades", 14, {0.0f, 510.0f}, {140.0f, 40.0f}},
    {"blush", 15, {0.0f, 470.0f}, {170.0f, 50.0f}},
    {"lipstick", 16, {0.0f, 440.0f}, {60.0f, 30.0f}},
    {"bindi", 17, {0.0f, 550.0f}, {20.0f, 20.0f}},
    {"nosering", 18, {10.0f, 470.0f}, {30.0f, 30.0f}},
    {"earrings", 19, {0.0f, 460.0f}, {200.0f, 80.0f}},
    {"jhumka", 20, {0.0f, 440.0f}, {210.0f, 110.0f}},
    {"mathapatti", 21, {0.0f, 580.0f}, {160.0f, 90.0f}},
    {"glasses", 22, {0.0f, 510.0f}, {200.0f, 70.0f}},
}};
constexpr BodyPart kWholeModel{"", 0, {0.0f, 0.0f}, kModelSize};

enum class Way { Free, Coins, Video };
// Repeats along the strip; position 0 is always free.
constexpr std::array<Way, 8> kOfferPattern = {Way::Free, Way::Free, Way::Coins, Way::Video,
                                              Way::Coins, Way::Free, Way::Coins, Way::Video};
}  // namespace

const BodyPart& BodyPartOf(const std::string& stem) {
    const auto found = std::find_if(kParts.begin(), kParts.end(), [&](const BodyPart& p) { return stem == p.stem; });
    return found != kParts.end() ? *found : kWholeModel;
}

ItemOffer OfferAt(int position, int itemCount) {
    const Way way = kOfferPattern[static_cast<std::size_t>(position) % kOfferPattern.size()];
    if (position <= 0 || way == Way::Free) return {false, false, false, 0};
    const int span = std::max(itemCount - 1, 1);
    // Rounded down to 50 coins, from the lowest price at position 1 to the highest at the end.
    const int rising = kLowestPrice + (kHighestPrice - kLowestPrice) * (position - 1) / std::max(span - 1, 1);
    const int price = std::clamp(rising / 50 * 50, kLowestPrice, kHighestPrice);
    return {true, way == Way::Video, way == Way::Coins, price};
}

}  // namespace content
