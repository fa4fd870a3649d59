/*
 * Fills an OutboundLinks record with fixed pages, making each game's store page from its package
 * name.
 */
#include "content/outbound_addresses.h"

namespace content {
namespace {
// The store page of one of the maker's games.
std::string storePage(const std::string& package) { return "https://store.dressupstudio.example/app/" + package; }
}  // namespace

// Returns a fresh record by value, so a caller may change its copy without affecting later calls.
OutboundLinks BuildOutboundAddresses() {
    OutboundLinks links;
    links.rateUs = storePage("com.dressupstudio.fashionbattle");
    links.moreGames = "https://store.dressupstudio.example/developer/dressup-studio";
    links.privacyPolicy = "https://dressupstudio.example/privacy-policy.html";
    // These seven with the three single links above make the header's ten.
    links.crossPromotion = {
        storePage("com.dressupstudio.bridalsalon"),   storePage("com.dressupstudio.nailartstudio"),
        storePage("com.dressupstudio.hairmakeover"),  storePage("com.dressupstudio.weddingplanner"),
        storePage("com.dressupstudio.cakedesigner"),  storePage("com.dressupstudio.fashionschool"),
        storePage("com.dressupstudio.dollhousedecor"),
    };
    return links;
}

}  // namespace content
