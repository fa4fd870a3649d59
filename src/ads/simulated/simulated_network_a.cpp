/*
 * Simulates network A's loads, shows and callbacks on the engine's frame clock. The network
 * creates advert objects that each hold a SimulatedUnit; a unit queues its load on the network's
 * scheduler, asks the shared fill for the outcome when it comes due, and hands a full-screen show
 * to the overlay. Results come back through the callbacks set on the advert object, wrapped in a
 * lifetime token. App-open adverts differ: the network does the load itself and creates the object
 * only on a fill.
 */
#include "ads/simulated/simulated_network_a.h"

#include "platform/engine/main_thread.h"
#include "ads/simulated/simulated_advert_overlay.h"

namespace engine {
namespace {

const NetAError kNoFill{"No fill."};

// What every simulated advert object of network A has: a unit that loads after the
// latency, as the fill mode says, and shows once per load. Reports of a destroyed object
// are dropped.
class SimulatedUnit {
public:
    SimulatedUnit(SimulatedNetworkA& network, std::string adUnitId) : network_(network), adUnitId_(std::move(adUnitId)) {}
    // The overlay holds this object's address as the advert's owner, so the advert must come down
    // before the address goes stale.
    ~SimulatedUnit() { SimulatedAdvertOverlay::Get().CancelFrom(this); }
    SimulatedUnit(const SimulatedUnit&) = delete;
    SimulatedUnit& operator=(const SimulatedUnit&) = delete;

    // Exactly one of the two runs, once the latency has passed.
    void Load(std::function<void()> loaded, std::function<void()> failed) {
        network_.scheduler().After(SimulatedNetworkA::kLoadSeconds, lifetime_.Wrap([this, loaded, failed] {
            // Decided on delivery, not on request. A failed reload also clears an earlier load,
            // and nothing touches the members after the report, whose handler may destroy the
            // unit.
            loaded_ = network_.fill().Fills(adUnitId_);
            const auto& report = loaded_ ? loaded : failed;
            if (report) report();
        }));
    }

    // False when nothing is loaded or another advert is on screen.
    bool Show(SimulatedAdvertFormat format, double seconds, std::function<void()> onReward, std::function<void()> onClose) {
        if (!loaded_) return false;
        // An empty reward stays null: wrapping it would give a callable that passes the overlay's
        // check and then throws.
        SimulatedAdvert advert{SimulatedNetworkA::kName, format, seconds, this,
                               onReward ? lifetime_.Wrap(std::move(onReward)) : nullptr, lifetime_.Wrap(std::move(onClose))};
        if (!SimulatedAdvertOverlay::Get().Show(std::move(advert))) return false;
        // Spent only once the overlay has accepted it, so a refused show can be tried again
        // without a new load.
        loaded_ = false;
        return true;
    }

    void MarkLoaded() { loaded_ = true; }

    void Destroy() {
        // A new token expires the old one, which drops loads still waiting and reports already
        // posted; a later Load works under the new token.
        lifetime_ = SimulatedLifetime{};
        loaded_ = false;
        SimulatedAdvertOverlay::Get().CancelFrom(this);
    }

    // Reports go to a copy of the callback: the handler may destroy the advert object.
    template <class... Args>
    static void Report(const std::function<void(Args...)>& callback, Args... args) {
        auto copy = callback;
        if (copy) copy(args...);
    }

private:
    // A reference, so the network must still exist when Load is called.
    SimulatedNetworkA& network_;
    std::string adUnitId_;
    SimulatedLifetime lifetime_;
    bool loaded_ = false;
};

class SimulatedBannerView : public NetABannerView {
public:
    SimulatedBannerView(SimulatedNetworkA& network, const std::string& adUnitId) : unit_(network, adUnitId) {}
    void LoadAd(const NetAAdRequest&) override {
        // The callbacks are read when the result arrives, so a handler set after LoadAd is still
        // heard.
        unit_.Load([this] { SimulatedUnit::Report(OnBannerAdLoaded); },
                   [this] { SimulatedUnit::Report<const NetAError&>(OnBannerAdLoadFailed, kNoFill); });
    }
    void Show() override { visible_ = true; }
    void Hide() override { visible_ = false; }
    void Destroy() override { unit_.Destroy(); }

private:
    SimulatedUnit unit_;
    bool visible_ = false;
};

class SimulatedInterstitialAd : public NetAInterstitialAd {
public:
    SimulatedInterstitialAd(SimulatedNetworkA& network, const std::string& adUnitId) : unit_(network, adUnitId) {}
    void LoadAd(const NetAAdRequest&) override {
        unit_.Load([this] { SimulatedUnit::Report(OnAdLoaded); },
                   [this] { SimulatedUnit::Report<const NetAError&>(OnAdFailedToLoad, kNoFill); });
    }
    bool Show() override {
        return unit_.Show(SimulatedAdvertFormat::Interstitial, SimulatedAdvertOverlay::kInterstitialSeconds, nullptr,
                          [this] { SimulatedUnit::Report(OnAdClosed); });
    }
    void Destroy() override { unit_.Destroy(); }

private:
    SimulatedUnit unit_;
};

class SimulatedRewardedAd : public NetARewardedAd {
public:
    SimulatedRewardedAd(SimulatedNetworkA& network, const std::string& adUnitId) : unit_(network, adUnitId) {}
    void LoadAd(const NetAAdRequest&) override {
        unit_.Load([this] { SimulatedUnit::Report(OnAdLoaded); },
                   [this] { SimulatedUnit::Report<const NetAError&>(OnAdFailedToLoad, kNoFill); });
    }
    bool Show() override {
        return unit_.Show(
            SimulatedAdvertFormat::Rewarded, SimulatedAdvertOverlay::kRewardedSeconds,
            [this] { SimulatedUnit::Report<const NetAReward&>(OnUserEarnedReward, NetAReward{"coins", 1.0}); },
            [this] { SimulatedUnit::Report(OnAdClosed); });
    }

private:
    SimulatedUnit unit_;
};

class SimulatedAppOpenAd : public NetAAppOpenAd {
public:
    SimulatedAppOpenAd(SimulatedNetworkA& network, const std::string& adUnitId) : unit_(network, adUnitId) {
        // The object is created only after a fill, so it starts loaded, and with no reload it can
        // be shown once.
        unit_.MarkLoaded();
    }
    void Show() override {
        const bool shown = unit_.Show(SimulatedAdvertFormat::AppOpen, SimulatedAdvertOverlay::kInterstitialSeconds,
                                      nullptr, lifetime_.Wrap([this] { SimulatedUnit::Report(OnAdDidDismissFullScreenContent); }));
        if (!shown) {
            MainThread::Post(lifetime_.Wrap([this] {
                SimulatedUnit::Report<const NetAError&>(OnAdFailedToPresentFullScreenContent, NetAError{"Another advert is on screen."});
            }));
            return;
        }
        MainThread::Post(lifetime_.Wrap([this] {
            SimulatedUnit::Report(OnAdDidPresentFullScreenContent);
            SimulatedUnit::Report(OnAdDidRecordImpression);
            SimulatedUnit::Report<const NetAAdValue&>(OnPaidEvent, NetAAdValue{"USD", 1000});
        }));
    }

private:
    SimulatedUnit unit_;
    // Covers the actions this class posts itself; unit_ has a separate token for what passes
    // through it.
    SimulatedLifetime lifetime_;
};

}  // namespace

SimulatedNetworkA::SimulatedNetworkA(AdFill fill) : fill_(fill, kFillStream) {}

SimulatedNetworkA::~SimulatedNetworkA() { JoinInitThread(); }

void SimulatedNetworkA::SetiOSAppPauseOnBackground(bool) {}

void SimulatedNetworkA::Initialize(std::function<void(const NetAInitStatus&)> onComplete) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier one is
    // joined first.
    JoinInitThread();
    initThread_ = std::thread([onComplete = std::move(onComplete)] { onComplete(NetAInitStatus{}); });
    // A delay of 0 is due at the next tick, where the join waits until onComplete has returned.
    scheduler_.After(0.0, lifetime_.Wrap([this] { JoinInitThread(); }));
}

void SimulatedNetworkA::JoinInitThread() {
    if (initThread_.joinable()) initThread_.join();
}

std::unique_ptr<NetABannerView> SimulatedNetworkA::CreateBannerView(const std::string& adUnitId, NetAAdSize, NetAAdPosition) {
    return std::make_unique<SimulatedBannerView>(*this, adUnitId);
}

std::unique_ptr<NetAInterstitialAd> SimulatedNetworkA::CreateInterstitialAd(const std::string& adUnitId) {
    return std::make_unique<SimulatedInterstitialAd>(*this, adUnitId);
}

std::unique_ptr<NetARewardedAd> SimulatedNetworkA::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_unique<SimulatedRewardedAd>(*this, adUnitId);
}

void SimulatedNetworkA::LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation, const NetAAdRequest&, AppOpenLoaded onLoaded) {
    scheduler_.After(kLoadSeconds, lifetime_.Wrap([this, adUnitId, onLoaded] {
        // The unit name was captured by value, as the caller's string may be gone after half a
        // second. onLoaded gets either an advert it then owns or an error, with the other pointer
        // null.
        if (!fill_.Fills(adUnitId)) {
            onLoaded(nullptr, &kNoFill);
            return;
        }
        onLoaded(std::make_unique<SimulatedAppOpenAd>(*this, adUnitId), nullptr);
    }));
}

}  // namespace engine
