#pragma once
// Network A, the first-choice ad network: the operations the game calls on its client and
// the advert objects the client hands out. Loads, closes and rewards are reported through the
// callbacks each advert object carries. The shipped client is simulated
// (src/ads/simulated/simulated_network_a.h); tests drive a scripted one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NetAError {
    std::string message;
    const std::string& GetMessage() const { return message; }
};

// What the client says when it has initialised; the game does not look inside.
struct NetAInitStatus {
    bool ready = true;
};

enum class NetAAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct NetAAdSize {
    int width = 320;
    int height = 50;
    // The network's standard banner.
    static NetAAdSize Banner() { return {320, 50}; }
};

enum class ScreenOrientation { Portrait, Landscape };

struct NetAAdRequest {
    std::vector<std::string> keywords;
};

class NetAAdRequestBuilder {
public:
    NetAAdRequestBuilder& AddKeyword(std::string keyword) {
        request_.keywords.push_back(std::move(keyword));
        return *this;
    }
    NetAAdRequest Build() const { return request_; }

private:
    NetAAdRequest request_;
};

struct NetAReward {
    std::string type;
    double amount = 0.0;
};

struct NetAAdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

// The callbacks may be set before or after a load; each load reports once.
class NetABannerView {
public:
    virtual ~NetABannerView() = default;
    std::function<void()> OnBannerAdLoaded;
    std::function<void(const NetAError&)> OnBannerAdLoadFailed;
    virtual void LoadAd(const NetAAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

// Each load reports once: loaded, or failed to load. A show puts the advert on screen only
// when a load has filled since the last show and no other advert is on screen; it says
// whether it did.
class NetAInterstitialAd {
public:
    virtual ~NetAInterstitialAd() = default;
    std::function<void()> OnAdLoaded;
    std::function<void(const NetAError&)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;
    virtual void LoadAd(const NetAAdRequest& request) = 0;
    virtual bool Show() = 0;
    virtual void Destroy() = 0;
};

// One object serves many shows: it can be loaded again after each.
class NetARewardedAd {
public:
    virtual ~NetARewardedAd() = default;
    std::function<void()> OnAdLoaded;
    std::function<void(const NetAError&)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;
    std::function<void(const NetAReward&)> OnUserEarnedReward;
    virtual void LoadAd(const NetAAdRequest& request) = 0;
    virtual bool Show() = 0;
};

class NetAAppOpenAd {
public:
    virtual ~NetAAppOpenAd() = default;
    std::function<void()> OnAdDidDismissFullScreenContent;
    std::function<void(const NetAError&)> OnAdFailedToPresentFullScreenContent;
    std::function<void()> OnAdDidPresentFullScreenContent;
    std::function<void()> OnAdDidRecordImpression;
    std::function<void(const NetAAdValue&)> OnPaidEvent;
    virtual void Show() = 0;
};

// The unit identifiers network A serves test adverts on.
struct NetATestUnits {
    static constexpr std::string_view Banner = "neta-test/banner";
    static constexpr std::string_view Interstitial = "neta-test/interstitial";
    static constexpr std::string_view Rewarded = "neta-test/rewarded";
};

class NetworkAClient {
public:
    virtual ~NetworkAClient() = default;

    // An iOS setting: pause the app while an advert covers it.
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    // `onComplete` runs once when the client is ready, possibly on a thread of the client's.
    virtual void Initialize(std::function<void(const NetAInitStatus&)> onComplete) = 0;
    // The client's main-thread executor: `action` runs on the engine's main thread during
    // the next frame. Safe from any thread; it touches no client object.
    static void RunOnMainThread(std::function<void()> action);

    virtual std::unique_ptr<NetABannerView> CreateBannerView(const std::string& adUnitId, NetAAdSize size,
                                                             NetAAdPosition position) = 0;
    virtual std::unique_ptr<NetAInterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<NetARewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;

    // The answer carries either the advert or an error.
    using AppOpenLoaded = std::function<void(std::unique_ptr<NetAAppOpenAd> ad, const NetAError* error)>;
    virtual void LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation, const NetAAdRequest& request,
                               AppOpenLoaded onLoaded) = 0;
};

}  // namespace engine
