#include "core/outbound_links.h"

#include "platform/application.h"

void OutboundLinks::OpenRateUs() const { engine::Application::OpenURL(rateUs); }
void OutboundLinks::OpenMoreGames() const { engine::Application::OpenURL(moreGames); }
void OutboundLinks::OpenPrivacyPolicy() const { engine::Application::OpenURL(privacyPolicy); }

void OutboundLinks::OpenCrossPromotion(int slot) const {
    if (slot < 1 || slot > kCrossPromotionSlots) return;
    engine::Application::OpenURL(crossPromotion[static_cast<std::size_t>(slot - 1)]);
}

OutboundLinks& OutboundLinks::Shared() {
    static OutboundLinks links;
    return links;
}
