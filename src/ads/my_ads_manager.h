#pragma once
// The one place where the game meets its two ad networks: network A first for every format,
// network B as the fallback. It keeps adverts loaded, answers whether one is ready, shows one
// on request and turns a watched rewarded advert into one reward call back into the game.
// One manager lives for the whole run on an object that survives scene loads; a later
// duplicate removes itself. Network A's flows are in my_ads_manager_network_a.cpp, network
// B's in my_ads_manager_network_b.cpp.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_network_a.h"
#include "platform/services/ad_network_b.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

class MyAdsManager : public engine::Behaviour {
public:
    using actionRewardedCompleted = std::function<void()>;
    enum class AdsType { TestAds = 0, LiveAds = 1 };

    static constexpr const char* kBannerPlaceholder = "ENTER_BANNER_AD_UNIT_ID_HERE";
    static constexpr const char* kInterstitialPlaceholder = "ENTER_INTERSTITIAL_AD_UNIT_ID_HERE";
    static constexpr const char* kRewardedPlaceholder = "ENTER_REWARD_AD_UNIT_ID_HERE";
    static constexpr const char* kRewardedInterstitialPlaceholder = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    static constexpr const char* kMRecPlaceholder = "ENTER_MREC_AD_UNIT_ID_HERE";
    // Carried by every network A request in test mode.
    static constexpr const char* kTestRequestKeyword = "dressup-sample";
    static constexpr const char* kNetBInitializedLine = "Network B SDK initialized";

    MyAdsManager();
    ~MyAdsManager() override;

    // Subscribers told that a rewarded advert has paid out, in subscription order.
    engine::Event<> onRewardedVideoAdCompletedEvent;
    static inline engine::Ref<MyAdsManager> instance;
    AdsType adsType = AdsType::TestAds;
    engine::NetAAdPosition NetABannerPosition = engine::NetAAdPosition::Top;
    std::string NetABannerId;
    std::string NetAInterstitialID;
    std::string NetARVId;
    std::string NetAAppOpenId;
    engine::NetBBannerPosition netBBannerPosition = engine::NetBBannerPosition::TopCenter;
    // From the environment or the data folder's settings, never from the code (ad_settings.h).
    std::string NetBSdkKey;
    std::string BannerAdUnitId = kBannerPlaceholder;
    std::string InterstitialAdUnitId = kInterstitialPlaceholder;
    std::string RewardedAdUnitId = kRewardedPlaceholder;
    std::string RewardedInterstitialAdUnitId = kRewardedInterstitialPlaceholder;
    std::string MRecAdUnitId = kMRecPlaceholder;
    bool isDebugLog = false;
    bool isNetABannerLoaded = false;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    bool isNetAInitialized = false;
    std::unique_ptr<engine::NetAAppOpenAd> appOpenAd;
    std::unique_ptr<engine::NetABannerView> bannerView;
    std::unique_ptr<engine::NetAInterstitialAd> interstitialAd;
    std::unique_ptr<engine::NetARewardedAd> rewardedAd;
    // Run by network A's reports; the scene configuration attaches the handlers
    // (ads::AttachNetworkAHandlers gives the usual pairs).
    engine::Event<> OnBannerAdLoadEvent;
    engine::Event<> OnBannerAdFailToLoadEvent;
    engine::Event<> OnNetAInterstitialLoadedEvent;
    engine::Event<> OnNetAInterstitialClosedEvent;
    engine::Event<> OnRewardedLoadedEvent;
    engine::Event<> OnUserEarnedRewardEvent;
    engine::Event<> OnRewardedClosedEvent;
    bool isNetARewardedAvailable = false;
    bool isNetAInterstitialAvailable = false;
    bool isShowingAppOpenAd = false;
    bool isAppOpenAdAvailable = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    int bannerRetryCount = 0;
    std::function<void()> rewardedAction;
    // Network A interstitial and rewarded load failures in a row: a failed load is tried
    // again after the same back-off as network B's, so that one empty answer does not end
    // that format for the rest of the run.
    int netAInterstitialRetryAttempt = 0;
    int netARewardedRetryAttempt = 0;

    // The recorded manager; when none is recorded, the loaded scenes are searched.
    static MyAdsManager* Instance();

    bool IsRewardedAvailable();
    void ShowRewardedVideos();
    void ShowRewardedVideos(std::function<void()> actionToCall);
    bool IsInterstitialAvailable();
    void ShowInterstitialAds();
    void ShowBanner();
    void HideBanner();
    void OnApplicationPause(bool paused);

    // Network A (my_ads_manager_network_a.cpp).
    void RequestBannerView();
    void OnNetABannerAdLoaded();
    void OnNetABannerAdFailToLoad();
    void DestroyBannerAd();
    void OnInterstitialLoaded();
    void OnInterstitialClosed();
    void InitializeRewardedAd();
    void RequestRewardedAd();
    void OnRewardedLoaded();
    void OnRewardEarned();
    void OnRewardClosed();
    void LoadAppOpenAd();
    void ShowAppOpenAdIfAvailable();

    // Network B (my_ads_manager_network_b.cpp).
    void ShowNetBBanner();
    void HideNetBBanner();
    void ShowNetBInterstitial();
    void LoadNetBRewarded();
    void ShowNetBRewarded();
    bool IsNetBRewardedReady();

    // The clients this manager talks to (none on a duplicate or before Awake).
    engine::NetworkAClient* networkA() const { return netA_.get(); }
    engine::NetworkBClient* networkB() const { return netB_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Tests reach the formats that no flow of the game sets up.
    friend struct MyAdsManagerProbe;

    void UseTestUnits();
    void ShowRewarded(std::function<void()>* actionToStore);
    void GiveReward();
    void PauseAudio();
    void RestoreAudio();
    // Pauses the audio and runs `show`; when the advert does not come up, the audio is left
    // as it was before.
    bool ShowWithAudioPaused(const std::function<bool()>& show);
    // The failed load of a format tried again after 2 to the power min(6, failures in a
    // row) seconds; both networks use it.
    void ScheduleRetry(int& retryAttempt, std::function<void()> load);
    void ScheduleRetry(int& retryAttempt, void (MyAdsManager::*load)());
    void ReleaseNetworks();

    // Network A.
    void HandleInitCompleteAction(const engine::NetAInitStatus& initstatus);
    void FinishNetAInitialization();
    engine::NetAAdRequest CreateAdRequest();
    void RequestInterstitialAds();
    void OnNetAInterstitialFailedToLoad();
    void OnNetARewardedFailedToLoad();
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const engine::NetAError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const engine::NetAAdValue& adValue);

    // Network B. Each format is a row of my_ads_manager_network_b.cpp, its reports wired to
    // the handlers below by one function.
    struct NetBFormat;
    static const NetBFormat kNetBBanner, kNetBInterstitial, kNetBRewarded, kNetBRewardedInterstitial, kNetBMRec;
    void StartNetB();
    void OnNetBInitialized(const engine::NetBSdkConfiguration& configuration);
    void DebugLog(const std::string& text) const;
    void InitializeNetBBanner();
    void InitializeNetBInterstitial();
    void InitializeNetBRewarded();
    void LoadNetBInterstitial();
    void InitializeNetBRewardedInterstitial();
    void LoadNetBRewardedInterstitial();
    void ShowRewardedInterstitialAd();
    void InitializeMRecAds();
    void ToggleMRecVisibility();

    void ListenToNetB(const NetBFormat& format);
    void OnNetBAdLoaded(const NetBFormat& format);
    void OnNetBAdLoadFailed(const NetBFormat& format, const engine::NetBErrorInfo& errorInfo);
    void OnNetBAdDisplayFailed(const NetBFormat& format, const engine::NetBErrorInfo& errorInfo);
    void OnNetBAdHidden(const NetBFormat& format);
    void OnNetBAdReceivedReward(const NetBFormat& format);
    // The reports that only write their line ("<format> clicked", "... revenue paid", ...).
    void LogNetBReport(const NetBFormat& format, const char* report) const;

    // A handle on this manager made on the main thread, so that network A's thread can
    // hand work back without touching the manager.
    const engine::Ref<MyAdsManager> self_;
    std::unique_ptr<engine::NetworkAClient> netA_;
    std::unique_ptr<engine::NetworkBClient> netB_;
    bool duplicate_ = false;
    // Network A requests made so far per format: a retry that a newer request overtook is
    // dropped, so that failures never run two retry chains side by side.
    int netAInterstitialRequests_ = 0;
    int netARewardedRequests_ = 0;
};
