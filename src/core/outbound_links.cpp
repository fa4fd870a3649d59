/*
 * Sends a stored address to the platform's open call and tells the player the outcome; the public
 * methods differ only in the address and the wording they pass to Open.
 */
#include "core/outbound_links.h"

#include "core/screen_notice.h"
#include "platform/engine/application.h"

void OutboundLinks::Open(const std::string& url, const std::string& page) {
    const engine::OpenResult result = engine::Application::OpenURL(url);
    ScreenNotice::Show(result.opened ? "Opening " + page + "\xE2\x80\xA6" : "Can't open " + page + ": " + result.reason);
}

void OutboundLinks::OpenRateUs() const { Open(rateUs, "this game's store page"); }
void OutboundLinks::OpenMoreGames() const { Open(moreGames, "the maker's games"); }
void OutboundLinks::OpenPrivacyPolicy() const { Open(privacyPolicy, "the privacy policy"); }

void OutboundLinks::OpenCrossPromotion(int slot) const {
    if (slot < 1 || slot > kCrossPromotionSlots) return;
    // Slot 7 reads entry 6; the range check must come first, as slot 0 would wrap to a huge index.
    Open(crossPromotion[static_cast<std::size_t>(slot - 1)], "the game's store page");
}

OutboundLinks& OutboundLinks::Shared() {
    static OutboundLinks links;
    return links;
}
