/*
 * Simulates network B with the client itself as the holder of all state: no advert objects exist,
 * and readiness is kept per format and unit name in ready_. Full-screen loads wait on the
 * scheduler, settle readiness and then raise events; a show checks readiness, passes the advert to
 * the overlay and posts the reports that follow. The three full-screen formats share this path and
 * differ by Kind, which ReportsOf turns into the right event lists. Banner and medium-rectangle
 * loads raise events without touching ready_.
 */
#include "ads/simulated/simulated_network_b.h"

#include "platform/engine/main_thread.h"
#include "ads/simulated/simulated_advert_overlay.h"

namespace engine {
SimulatedNetworkB::SimulatedNetworkB(AdFill fill) : fill_(fill, kFillStream) {}

// The client is the owner named in its adverts, so this takes down whichever of its units is
// showing.
SimulatedNetworkB::~SimulatedNetworkB() { SimulatedAdvertOverlay::Get().CancelFrom(this); }

void SimulatedNetworkB::SetSdkKey(const std::string& sdkKey) { sdkKey_ = sdkKey; }

void SimulatedNetworkB::SetUserId(const std::string& userId) { userId_ = userId; }

void SimulatedNetworkB::InitializeSdk() {
    // Loads do not wait for this event: one requested in the same frame is due 0.25 seconds after
    // it.
    scheduler_.After(kInitSeconds, lifetime_.Wrap([this] { OnSdkInitializedEvent.Invoke(NetBSdkConfiguration{}); }));
}

// ---------------------------------------------------------------- banner and medium rectangle

void SimulatedNetworkB::LoadView(NetBViewEvents& reports, const std::string& adUnitId) {
    // The event list belongs to this client, so a reference is enough while the token holds; the
    // unit name is copied because the caller's string may not last.
    scheduler_.After(kLoadSeconds, lifetime_.Wrap([this, &reports, adUnitId] {
        if (fill_.Fills(adUnitId)) {
            reports.OnAdLoadedEvent.Invoke(adUnitId);
        } else {
            reports.OnAdLoadFailedEvent.Invoke(adUnitId, NetBErrorInfo{NetBErrorCode::NoFill});
        }
    }));
}

// Creating the view starts its load; visibility is tracked apart, so a banner can be marked
// visible without a fill.
void SimulatedNetworkB::CreateBanner(const std::string& adUnitId, NetBBannerPosition) { LoadView(Banner, adUnitId); }
void SimulatedNetworkB::SetBannerBackgroundColor(const std::string&, Color) {}
void SimulatedNetworkB::ShowBanner(const std::string& adUnitId) { visibleBanners_[adUnitId] = true; }
void SimulatedNetworkB::HideBanner(const std::string& adUnitId) { visibleBanners_[adUnitId] = false; }

bool SimulatedNetworkB::IsBannerVisible(const std::string& adUnitId) const {
    const auto it = visibleBanners_.find(adUnitId);
    return it != visibleBanners_.end() && it->second;
}

void SimulatedNetworkB::CreateMRec(const std::string& adUnitId, NetBBannerPosition) { LoadView(MRec, adUnitId); }
void SimulatedNetworkB::ShowMRec(const std::string&) {}
void SimulatedNetworkB::HideMRec(const std::string&) {}

// ---------------------------------------------------------------- full-screen formats

void SimulatedNetworkB::LoadInterstitial(const std::string& adUnitId) { LoadFullScreen(Kind::Interstitial, adUnitId); }
// Asking about a unit that was never loaded inserts a false entry, so the answer is no.
bool SimulatedNetworkB::IsInterstitialReady(const std::string& adUnitId) { return Ready(Kind::Interstitial, adUnitId); }
void SimulatedNetworkB::ShowInterstitial(const std::string& adUnitId) { ShowFullScreen(Kind::Interstitial, adUnitId); }

void SimulatedNetworkB::LoadRewardedAd(const std::string& adUnitId) { LoadFullScreen(Kind::Rewarded, adUnitId); }
bool SimulatedNetworkB::IsRewardedAdReady(const std::string& adUnitId) { return Ready(Kind::Rewarded, adUnitId); }
void SimulatedNetworkB::ShowRewardedAd(const std::string& adUnitId) { ShowFullScreen(Kind::Rewarded, adUnitId); }

void SimulatedNetworkB::LoadRewardedInterstitialAd(const std::string& adUnitId) {
    LoadFullScreen(Kind::RewardedInterstitial, adUnitId);
}
bool SimulatedNetworkB::IsRewardedInterstitialAdReady(const std::string& adUnitId) {
    return Ready(Kind::RewardedInterstitial, adUnitId);
}
void SimulatedNetworkB::ShowRewardedInterstitialAd(const std::string& adUnitId) {
    ShowFullScreen(Kind::RewardedInterstitial, adUnitId);
}

SimulatedNetworkB::FullScreenReports SimulatedNetworkB::ReportsOf(Kind kind) {
    if (kind == Kind::Interstitial) {
        auto& e = Interstitial;
        // Interstitials have no displayed or reward list here, so callers must check those two
        // before use.
        return {&e.OnAdLoadedEvent, &e.OnAdLoadFailedEvent, &e.OnAdDisplayFailedEvent, nullptr,
                &e.OnAdHiddenEvent, nullptr, &e.OnAdRevenuePaidEvent};
    }
    auto& e = kind == Kind::Rewarded ? Rewarded : RewardedInterstitial;
    return {&e.OnAdLoadedEvent, &e.OnAdLoadFailedEvent, &e.OnAdDisplayFailedEvent, &e.OnAdDisplayedEvent,
            &e.OnAdHiddenEvent, &e.OnAdReceivedRewardEvent, &e.OnAdRevenuePaidEvent};
}

void SimulatedNetworkB::LoadFullScreen(Kind kind, const std::string& adUnitId) {
    scheduler_.After(kLoadSeconds, lifetime_.Wrap([this, kind, adUnitId] {
        const bool fills = fill_.Fills(adUnitId);
        // Stored before the event, so a handler that shows the advert at once finds it ready. A
        // failed reload overwrites an earlier success.
        Ready(kind, adUnitId) = fills;
        const FullScreenReports reports = ReportsOf(kind);
        if (fills) {
            reports.loaded->Invoke(adUnitId);
        } else {
            reports.loadFailed->Invoke(adUnitId, NetBErrorInfo{NetBErrorCode::NoFill});
        }
    }));
}

void SimulatedNetworkB::ShowFullScreen(Kind kind, const std::string& adUnitId) {
    if (!Ready(kind, adUnitId)) {
        PostDisplayFailed(kind, adUnitId);
        return;
    }
    // A rewarded interstitial counts as rewarded: it runs 5 seconds rather than 3 and carries a
    // reward callback.
    const bool rewarded = kind != Kind::Interstitial;
    SimulatedAdvert advert{
        kName,
        rewarded ? SimulatedAdvertFormat::Rewarded : SimulatedAdvertFormat::Interstitial,
        rewarded ? SimulatedAdvertOverlay::kRewardedSeconds : SimulatedAdvertOverlay::kInterstitialSeconds,
        this,
        rewarded ? lifetime_.Wrap([this, kind, adUnitId] { ReportsOf(kind).reward->Invoke(adUnitId, NetBReward{"coins", 1}); })
                 : nullptr,
        lifetime_.Wrap([this, kind, adUnitId] { ReportsOf(kind).hidden->Invoke(adUnitId); }),
    };
    if (!SimulatedAdvertOverlay::Get().Show(std::move(advert))) {
        PostDisplayFailed(kind, adUnitId);
        return;
    }
    // Cleared only after the overlay accepts, so a unit refused because another advert is showing
    // stays ready.
    Ready(kind, adUnitId) = false;
    MainThread::Post(lifetime_.Wrap([this, kind, adUnitId] {
        const FullScreenReports reports = ReportsOf(kind);
        if (reports.displayed) reports.displayed->Invoke(adUnitId);
        reports.revenuePaid->Invoke(adUnitId);
    }));
}

// Posted rather than raised here, so the show call returns before the failure handler runs.
void SimulatedNetworkB::PostDisplayFailed(Kind kind, const std::string& adUnitId) {
    MainThread::Post(lifetime_.Wrap([this, kind, adUnitId] {
        ReportsOf(kind).displayFailed->Invoke(adUnitId, NetBErrorInfo{NetBErrorCode::AdDisplayFailed});
    }));
}
}  // namespace engine
