#pragma once
// The shipped network A client: no network traffic, adverts that load after a latency when
// the fill mode says so, and full-screen test adverts on the simulated overlay. Its end of
// initialisation is delivered on a thread of its own, as the real network does; the thread
// is joined in the next frame, before the frame runs the actions posted to the main thread,
// so the hand-over is real and still lands in a known frame.
#include <memory>
#include <string>
#include <thread>

#include "platform/services/ad_network_a.h"
#include "ads/simulated/simulated_fill.h"
#include "ads/simulated/simulated_lifetime.h"
#include "ads/simulated/simulated_scheduler.h"

namespace engine {

class SimulatedNetworkA : public NetworkAClient {
public:
    static constexpr double kLoadSeconds = 0.5;
    // Its fills are drawn apart from the other network's.
    static constexpr std::uint32_t kFillStream = 1;
    static constexpr const char* kName = "Network A";

    explicit SimulatedNetworkA(AdFill fill);
    ~SimulatedNetworkA() override;

    void SetiOSAppPauseOnBackground(bool pause) override;
    void Initialize(std::function<void(const NetAInitStatus&)> onComplete) override;
    std::unique_ptr<NetABannerView> CreateBannerView(const std::string& adUnitId, NetAAdSize size,
                                                     NetAAdPosition position) override;
    std::unique_ptr<NetAInterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::unique_ptr<NetARewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation, const NetAAdRequest& request,
                       AppOpenLoaded onLoaded) override;

    // The parts its advert objects share.
    SimulatedScheduler& scheduler() { return scheduler_; }
    SimulatedFill& fill() { return fill_; }

private:
    void JoinInitThread();

    SimulatedFill fill_;
    SimulatedScheduler scheduler_;
    SimulatedLifetime lifetime_;
    std::thread initThread_;
};

}  // namespace engine
