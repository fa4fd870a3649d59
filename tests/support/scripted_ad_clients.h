#pragma once
// Ad network and analytics clients that tests drive step by step: complete or fail a load,
// display, fail to display, earn a reward, close. Every call the game makes is recorded.
// ScriptedAdServices installs them for its lifetime; AddScriptedAdManager puts a manager
// whose networks fill at once into the test scene, and PayOutRewardedAdvert lets the
// rewarded advert on screen pay out, as tests of the screens that offer one need;
// CloseInterstitialAdvert ends the interstitial on screen.
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_services.h"
#include "ads/my_ads_manager.h"
#include "ads/network_a_handlers.h"
#include "platform/services/ad_network_a.h"
#include "platform/services/ad_network_b.h"
#include "platform/services/analytics_client.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/headless/headless.h"
#include "platform/engine/scene.h"

namespace testsupport {

class ScriptedNetworkA;
class ScriptedNetworkB;

// Which scripted clients exist now, and how new ones behave.
struct ScriptedAdRegistry {
    bool fillAtOnce = false;
    bool initAtOnce = false;
    ScriptedNetworkA* networkA = nullptr;
    ScriptedNetworkB* networkB = nullptr;
};

// ---------------------------------------------------------------- network A

// What every scripted network A advert object records. Reports go to a copy of the
// callback and touch the object no more, since a handler may destroy it.
struct ScriptedNetAUnit {
    std::string adUnitId;
    int loads = 0;
    int shows = 0;
    bool loadPending = false;
    // A load has filled since the last show: only then does a show come up.
    bool loaded = false;
    bool showing = false;
    bool destroyed = false;
    engine::NetAAdRequest lastRequest;
};

class ScriptedNetABanner : public engine::NetABannerView, public ScriptedNetAUnit {
public:
    ScriptedNetABanner(ScriptedNetworkA& owner, std::string unit, engine::NetAAdPosition at);
    ~ScriptedNetABanner() override;
    void LoadAd(const engine::NetAAdRequest& request) override;
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Destroy() override { destroyed = true; }
    void CompleteLoad();
    void FailLoad(const std::string& message = "No fill");
    engine::NetAAdPosition position;
    bool visible = false;

private:
    ScriptedNetworkA& owner_;
};

class ScriptedNetAInterstitial : public engine::NetAInterstitialAd, public ScriptedNetAUnit {
public:
    ScriptedNetAInterstitial(ScriptedNetworkA& owner, std::string unit);
    ~ScriptedNetAInterstitial() override;
    void LoadAd(const engine::NetAAdRequest& request) override;
    bool Show() override;
    void Destroy() override { destroyed = true; }
    void CompleteLoad();
    void FailLoad(const std::string& message = "No fill");
    void Close();

private:
    ScriptedNetworkA& owner_;
};

class ScriptedNetARewarded : public engine::NetARewardedAd, public ScriptedNetAUnit {
public:
    ScriptedNetARewarded(ScriptedNetworkA& owner, std::string unit);
    ~ScriptedNetARewarded() override;
    void LoadAd(const engine::NetAAdRequest& request) override;
    bool Show() override;
    void CompleteLoad();
    void FailLoad(const std::string& message = "No fill");
    void EarnReward();
    void Close();

private:
    ScriptedNetworkA& owner_;
};

class ScriptedNetAAppOpen : public engine::NetAAppOpenAd {
public:
    void Show() override { ++shows; }
    void Present();
    void FailToPresent(const std::string& message);
    void Dismiss();
    void RecordImpression();
    void Pay(const std::string& currency, std::int64_t value);
    int shows = 0;
};

class ScriptedNetworkA : public engine::NetworkAClient {
public:
    explicit ScriptedNetworkA(std::shared_ptr<ScriptedAdRegistry> registry);
    ~ScriptedNetworkA() override;

    void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground = pause; }
    void Initialize(std::function<void(const engine::NetAInitStatus&)> onComplete) override;
    std::unique_ptr<engine::NetABannerView> CreateBannerView(const std::string& adUnitId, engine::NetAAdSize size,
                                                             engine::NetAAdPosition position) override;
    std::unique_ptr<engine::NetAInterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::unique_ptr<engine::NetARewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId, engine::ScreenOrientation orientation,
                       const engine::NetAAdRequest& request, AppOpenLoaded onLoaded) override;

    // The initialisation callback, on this thread or on a thread of its own (joined
    // before this returns). False when nothing asked to initialise.
    bool CompleteInit();
    bool CompleteInitOnThread();
    // Answers the last app-open load with an advert (returned) or with an error.
    ScriptedNetAAppOpen* CompleteAppOpenLoad();
    void FailAppOpenLoad(const std::string& message);

    bool fillAtOnce = false;
    bool initAtOnce = false;
    bool pauseOnBackground = false;
    int initializeCalls = 0;
    int bannerCreates = 0;
    int interstitialCreates = 0;
    int rewardedCreates = 0;
    int appOpenLoads = 0;
    std::string lastAppOpenUnit;
    engine::NetAAdRequest lastAppOpenRequest;
    // Every request any load carried, in order.
    std::vector<engine::NetAAdRequest> requests;
    // The newest advert objects, null once destroyed.
    ScriptedNetABanner* banner = nullptr;
    ScriptedNetAInterstitial* interstitial = nullptr;
    ScriptedNetARewarded* rewarded = nullptr;

private:
    std::shared_ptr<ScriptedAdRegistry> registry_;
    std::function<void(const engine::NetAInitStatus&)> onInit_;
    AppOpenLoaded onAppOpenLoaded_;
};

// ---------------------------------------------------------------- network B

class ScriptedNetworkB : public engine::NetworkBClient {
public:
    enum class Format { Banner, MRec, Interstitial, Rewarded, RewardedInterstitial };
    struct Call {
        Format format;
        std::string adUnitId;
        double time;  // scaled game time of the call
    };

    explicit ScriptedNetworkB(std::shared_ptr<ScriptedAdRegistry> registry);
    ~ScriptedNetworkB() override;

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void SetUserId(const std::string& id) override { userId = id; }
    void InitializeSdk() override;

    void CreateBanner(const std::string& adUnitId, engine::NetBBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override { Load(Format::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) override { return IsReady(Format::Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId) override { Show(Format::Interstitial, adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) override { Load(Format::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) override { return IsReady(Format::Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(Format::Rewarded, adUnitId); }
    void LoadRewardedInterstitialAd(const std::string& adUnitId) override { Load(Format::RewardedInterstitial, adUnitId); }
    bool IsRewardedInterstitialAdReady(const std::string& adUnitId) override {
        return IsReady(Format::RewardedInterstitial, adUnitId);
    }
    void ShowRewardedInterstitialAd(const std::string& adUnitId) override { Show(Format::RewardedInterstitial, adUnitId); }
    void CreateMRec(const std::string& adUnitId, engine::NetBBannerPosition position) override;
    void ShowMRec(const std::string& adUnitId) override { mrecShows.push_back(adUnitId); }
    void HideMRec(const std::string& adUnitId) override { mrecHides.push_back(adUnitId); }

    // The initialisation callback. False when nothing asked to initialise.
    bool CompleteInit();
    // The reports, for the unit of the format's last load (or creation).
    void CompleteLoad(Format format);
    void FailLoad(Format format, engine::NetBErrorCode code = engine::NetBErrorCode::NoFill);
    void FailDisplay(Format format, engine::NetBErrorCode code = engine::NetBErrorCode::AdDisplayFailed);
    void Display(Format format);
    void Click(Format format);
    void PayRevenue(Format format);
    void EarnReward(Format format);
    void Dismiss(Format format);

    bool IsReady(Format format, const std::string& adUnitId) const;
    bool IsShowing(Format format) const;
    int LoadCount(Format format) const;
    const std::string& LastUnit(Format format) const;

    bool fillAtOnce = false;
    bool initAtOnce = false;
    std::string sdkKey;
    std::string userId;
    int initializeCalls = 0;
    std::vector<Call> loads;  // banner and rectangle creations count as loads
    std::vector<Call> shows;
    std::vector<std::string> bannerShows;
    std::vector<std::string> bannerHides;
    std::vector<std::string> mrecShows;
    std::vector<std::string> mrecHides;
    engine::NetBBannerPosition bannerPosition = engine::NetBBannerPosition::Centered;
    engine::NetBBannerPosition mrecPosition = engine::NetBBannerPosition::Centered;
    engine::Color bannerColor;

private:
    void Load(Format format, const std::string& adUnitId);
    void Show(Format format, const std::string& adUnitId);
    std::shared_ptr<ScriptedAdRegistry> registry_;
    std::vector<std::pair<Format, std::string>> ready_;
    std::vector<Format> showing_;
};

// ---------------------------------------------------------------- analytics

class ScriptedAnalytics : public engine::AnalyticsClient {
public:
    void Initialize() override { ++initializeCalls; }
    void NewDesignEvent(const std::string& eventId) override { designEvents.push_back(eventId); }
    int initializeCalls = 0;
    std::vector<std::string> designEvents;
};

// ---------------------------------------------------------------- installing them

// Installs the scripted clients for its lifetime (afterwards: nothing installed). Each ad
// manager that wakes gets new network clients; networkA()/networkB() are the newest.
class ScriptedAdServices {
public:
    explicit ScriptedAdServices(bool fillAtOnce = false)
        : registry_(std::make_shared<ScriptedAdRegistry>()), analytics_(std::make_shared<ScriptedAnalytics>()) {
        registry_->fillAtOnce = fillAtOnce;
        registry_->initAtOnce = fillAtOnce;
        auto registry = registry_;
        AdServices::Install([registry] { return std::make_unique<ScriptedNetworkA>(registry); },
                            [registry] { return std::make_unique<ScriptedNetworkB>(registry); }, analytics_);
    }
    ~ScriptedAdServices() { AdServices::Reset(); }
    ScriptedAdServices(const ScriptedAdServices&) = delete;
    ScriptedAdServices& operator=(const ScriptedAdServices&) = delete;

    ScriptedNetworkA* networkA() const { return registry_->networkA; }
    ScriptedNetworkB* networkB() const { return registry_->networkB; }
    ScriptedAnalytics& analytics() const { return *analytics_; }

private:
    std::shared_ptr<ScriptedAdRegistry> registry_;
    std::shared_ptr<ScriptedAnalytics> analytics_;
};

// A manager on a new root object of the active scene, with network A's handlers attached;
// runs one frame, after which a manager of fill-at-once services has every advert loaded.
inline MyAdsManager& AddScriptedAdManager(const std::string& objectName = "MyAdsManager") {
    auto& object = engine::Engine::Get().activeScene().CreateObject(objectName);
    auto& manager = object.AddComponent<MyAdsManager>();
    ads::AttachNetworkAHandlers(manager);
    engine::RunFrames(1);
    return manager;
}

// The rewarded advert on screen (network A's first) earns its reward and closes, and the
// half second of the reward's delay runs. False when no rewarded advert was on screen.
inline bool PayOutRewardedAdvert(const ScriptedAdServices& services) {
    if (auto* a = services.networkA(); a && a->rewarded && a->rewarded->showing) {
        a->rewarded->EarnReward();
        a->rewarded->Close();
    } else if (auto* b = services.networkB(); b && b->IsShowing(ScriptedNetworkB::Format::Rewarded)) {
        b->EarnReward(ScriptedNetworkB::Format::Rewarded);
        b->Dismiss(ScriptedNetworkB::Format::Rewarded);
    } else {
        return false;
    }
    engine::RunFor(0.5);
    engine::RunFrames(1);
    return true;
}

// The interstitial on screen (network A's first) closes. False when none was on screen.
inline bool CloseInterstitialAdvert(const ScriptedAdServices& services) {
    if (auto* a = services.networkA(); a && a->interstitial && a->interstitial->showing) {
        a->interstitial->Close();
        return true;
    }
    if (auto* b = services.networkB(); b && b->IsShowing(ScriptedNetworkB::Format::Interstitial)) {
        b->Dismiss(ScriptedNetworkB::Format::Interstitial);
        return true;
    }
    return false;
}

}  // namespace testsupport
