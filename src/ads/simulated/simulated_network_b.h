#pragma once
// The shipped network B client: no network traffic, adverts that load after a latency when
// the fill mode says so (placeholder units never fill), every report through the format's
// callback list, and full-screen test adverts on the simulated overlay. It works with or
// without an SDK key; the key is kept only in memory and written nowhere.
#include <map>
#include <string>

#include "platform/services/ad_network_b.h"
#include "ads/simulated/simulated_fill.h"
#include "ads/simulated/simulated_lifetime.h"
#include "ads/simulated/simulated_scheduler.h"

namespace engine {

class SimulatedNetworkB : public NetworkBClient {
public:
    static constexpr double kInitSeconds = 0.25;
    static constexpr double kLoadSeconds = 0.5;
    // Its fills are drawn apart from the other network's.
    static constexpr std::uint32_t kFillStream = 2;
    static constexpr const char* kName = "Network B";

    explicit SimulatedNetworkB(AdFill fill);
    ~SimulatedNetworkB() override;

    void SetSdkKey(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override;
    void InitializeSdk() override;

    void CreateBanner(const std::string& adUnitId, NetBBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void LoadRewardedInterstitialAd(const std::string& adUnitId) override;
    bool IsRewardedInterstitialAdReady(const std::string& adUnitId) override;
    void ShowRewardedInterstitialAd(const std::string& adUnitId) override;

    void CreateMRec(const std::string& adUnitId, NetBBannerPosition position) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;

    bool hasSdkKey() const { return !sdkKey_.empty(); }
    bool IsBannerVisible(const std::string& adUnitId) const;

private:
    enum class Kind { Interstitial, Rewarded, RewardedInterstitial };
    // The callback lists of one full-screen format; a report the format lacks is null.
    struct FullScreenReports {
        NetBUnitEvent* loaded;
        NetBErrorEvent* loadFailed;
        NetBErrorEvent* displayFailed;
        NetBUnitEvent* displayed;
        NetBUnitEvent* hidden;
        NetBRewardEvent* reward;
        NetBUnitEvent* revenuePaid;
    };
    FullScreenReports ReportsOf(Kind kind);
    void LoadView(NetBViewEvents& reports, const std::string& adUnitId);
    void LoadFullScreen(Kind kind, const std::string& adUnitId);
    void ShowFullScreen(Kind kind, const std::string& adUnitId);
    bool& Ready(Kind kind, const std::string& adUnitId) { return ready_[{kind, adUnitId}]; }
    void PostDisplayFailed(Kind kind, const std::string& adUnitId);

    SimulatedFill fill_;
    SimulatedScheduler scheduler_;
    SimulatedLifetime lifetime_;
    std::string sdkKey_;
    std::string userId_;
    std::map<std::pair<Kind, std::string>, bool> ready_;
    std::map<std::string, bool> visibleBanners_;
};

}  // namespace engine
