#pragma once
// The ten outbound addresses of the build: this game's store page (rate us), the maker's list
// of games, the privacy policy and seven cross-promotion store pages in fixed slots. One table
// serves every screen that links out; the build's content installs its values into Shared().
// Each address goes unchanged to the platform's open-address call, never through a shell;
// a notice then tells the player that the page is being opened, or why it cannot be.
#include <array>
#include <string>

struct OutboundLinks {
    static constexpr int kCrossPromotionSlots = 7;

    std::string rateUs;
    std::string moreGames;
    std::string privacyPolicy;
    // Slot 1 is entry 0.
    std::array<std::string, kCrossPromotionSlots> crossPromotion;

    void OpenRateUs() const;
    void OpenMoreGames() const;
    void OpenPrivacyPolicy() const;
    // `slot` counts from 1, as the CP1 to CP7 buttons do; a slot outside 1..7 opens nothing.
    void OpenCrossPromotion(int slot) const;

    // The table every screen reads.
    static OutboundLinks& Shared();

private:
    // `page` names what opens, as the notice says it: "the privacy policy".
    static void Open(const std::string& url, const std::string& page);
};
