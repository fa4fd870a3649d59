#pragma once
// Network B, the fallback (mediation) ad network: the operations the game calls on its client.
// Every report of a format goes to that format's list of callbacks, each told the unit
// identifier it concerns. The shipped client is simulated (src/ads/simulated/simulated_network_b.h); tests
// drive a scripted one.
#include <string>

#include "platform/engine/event.h"
#include "platform/widgets/graphic.h"

namespace engine {

enum class NetBErrorCode { Unspecified = -1, NoFill = 204, NetworkError = -1000, AdDisplayFailed = -4205 };

struct NetBErrorInfo {
    NetBErrorCode Code = NetBErrorCode::Unspecified;
    // The code as log lines show it.
    std::string CodeText() const;
};

struct NetBReward {
    std::string Label;
    int Amount = 0;
};

// What the client knows once it has initialised; the game does not look inside.
struct NetBSdkConfiguration {
    bool isSuccessfullyInitialized = true;
};

enum class NetBBannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

using NetBUnitEvent = Event<const std::string&>;
using NetBErrorEvent = Event<const std::string&, const NetBErrorInfo&>;
using NetBRewardEvent = Event<const std::string&, const NetBReward&>;

// Banners and medium rectangles.
struct NetBViewEvents {
    NetBUnitEvent OnAdLoadedEvent;
    NetBErrorEvent OnAdLoadFailedEvent;
    NetBUnitEvent OnAdClickedEvent;
    NetBUnitEvent OnAdRevenuePaidEvent;
};

struct NetBInterstitialEvents {
    NetBUnitEvent OnAdLoadedEvent;
    NetBErrorEvent OnAdLoadFailedEvent;
    NetBErrorEvent OnAdDisplayFailedEvent;
    NetBUnitEvent OnAdHiddenEvent;
    NetBUnitEvent OnAdRevenuePaidEvent;
};

// Rewarded adverts and rewarded interstitials.
struct NetBRewardedEvents {
    NetBUnitEvent OnAdLoadedEvent;
    NetBErrorEvent OnAdLoadFailedEvent;
    NetBErrorEvent OnAdDisplayFailedEvent;
    NetBUnitEvent OnAdDisplayedEvent;
    NetBUnitEvent OnAdClickedEvent;
    NetBUnitEvent OnAdHiddenEvent;
    NetBRewardEvent OnAdReceivedRewardEvent;
    NetBUnitEvent OnAdRevenuePaidEvent;
};

class NetworkBClient {
public:
    virtual ~NetworkBClient() = default;

    // The callback lists, one per format.
    Event<const NetBSdkConfiguration&> OnSdkInitializedEvent;
    NetBViewEvents Banner;
    NetBViewEvents MRec;
    NetBInterstitialEvents Interstitial;
    NetBRewardedEvents Rewarded;
    NetBRewardedEvents RewardedInterstitial;

    // The key is a secret: implementations never write it anywhere.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void InitializeSdk() = 0;

    virtual void CreateBanner(const std::string& adUnitId, NetBBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void LoadRewardedInterstitialAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedInterstitialAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedInterstitialAd(const std::string& adUnitId) = 0;

    virtual void CreateMRec(const std::string& adUnitId, NetBBannerPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
};

}  // namespace engine
