// The ad manager's flows with network A: initialisation, requests, the banner with its
// fall-back to network B, the interstitial, the rewarded advert and the app-open advert.
#include "ads/my_ads_manager.h"
#include "platform/files/log.h"

// ---------------------------------------------------------------- initialisation

// Runs on the client's thread: the manager is not touched here, only handed the work.
void MyAdsManager::HandleInitCompleteAction(const engine::NetAInitStatus& /*initstatus*/) {
    // The lambda carries a copy of the handle instead of `this`, and the handle is tested only
    // once the work runs on the main thread, so a manager destroyed in between is skipped.
    engine::NetworkAClient::RunOnMainThread([self = self_] {
        if (self) self->FinishNetAInitialization();
    });
}

void MyAdsManager::FinishNetAInitialization() {
    // Must come first: the three calls below return at once while this flag is false, and nothing
    // here would ask for the adverts again.
    isNetAInitialized = true;
    RequestInterstitialAds();
    InitializeRewardedAd();
    RequestBannerView();
}

engine::NetAAdRequest MyAdsManager::CreateAdRequest() {
    engine::NetAAdRequestBuilder builder;
    if (adsType == AdsType::TestAds) builder.AddKeyword(kTestRequestKeyword);
    return builder.Build();
}

// ---------------------------------------------------------------- banner

void MyAdsManager::RequestBannerView() {
    if (!isNetAInitialized) return;
    // Also the path of a retry after a failed load, so the former view is released before its
    // successor takes the pointer.
    DestroyBannerAd();
    bannerView = netA_->CreateBannerView(NetABannerId, engine::NetAAdSize::Banner(), NetABannerPosition);
    // The reports are attached before LoadAd so that none can be missed. They reach
    // OnNetABannerAdLoaded and OnNetABannerAdFailToLoad only through the events' listeners.
    bannerView->OnBannerAdLoaded = [this] { OnBannerAdLoadEvent.Invoke(); };
    bannerView->OnBannerAdLoadFailed = [this](const engine::NetAError&) { OnBannerAdFailToLoadEvent.Invoke(); };
    bannerView->LoadAd(CreateAdRequest());
}

// While this flag is true, ShowNetBBanner and HideNetBBanner return without doing anything.
void MyAdsManager::OnNetABannerAdLoaded() { isNetABannerLoaded = true; }

// Two immediate re-requests; after the third failure network B's banner takes over for the
// rest of the run, since the count is never reset.
void MyAdsManager::OnNetABannerAdFailToLoad() {
    // Cleared before the fall-back below, because ShowNetBBanner refuses to show while network A's
    // banner counts as loaded.
    isNetABannerLoaded = false;
    ++bannerRetryCount;
    // Failures one and two leave the count at 1 and 2 and request again; the third makes it 3,
    // which passes the test.
    if (bannerRetryCount > 2) {
        ShowNetBBanner();
        return;
    }
    RequestBannerView();
}

void MyAdsManager::DestroyBannerAd() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

// ---------------------------------------------------------------- interstitial

void MyAdsManager::RequestInterstitialAds() {
    if (!isNetAInitialized) return;
    // Down from the moment of the request until OnInterstitialLoaded raises it, so the advert
    // about to be destroyed is not reported as available.
    isNetAInterstitialAvailable = false;
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    // Each request gets a new object, so its callbacks are attached anew every time, unlike the
    // rewarded advert, whose object is reused.
    interstitialAd = netA_->CreateInterstitialAd(NetAInterstitialID);
    interstitialAd->OnAdLoaded = [this] {
        // Reset here and not in a listener, so the back-off starts over even when no handler is
        // attached to the event.
        netAInterstitialRetryAttempt = 0;
        OnNetAInterstitialLoadedEvent.Invoke();
    };
    // The retry is the manager's own concern, not a list of the scene's.
    interstitialAd->OnAdFailedToLoad = [this](const engine::NetAError&) { OnNetAInterstitialFailedToLoad(); };
    interstitialAd->OnAdClosed = [this] { OnNetAInterstitialClosedEvent.Invoke(); };
    // Raised before LoadAd, so a failure reported from inside that call already sees this
    // request's number.
    ++netAInterstitialRequests_;
    interstitialAd->LoadAd(CreateAdRequest());
}

void MyAdsManager::OnInterstitialLoaded() { isNetAInterstitialAvailable = true; }

void MyAdsManager::OnNetAInterstitialFailedToLoad() {
    // The lambda keeps the number of the request that failed. If request 3 fails and closing an
    // advert makes request 4 during the wait, 3 no longer equals 4 and the retry is dropped.
    ScheduleRetry(netAInterstitialRetryAttempt, [this, request = netAInterstitialRequests_] {
        if (request == netAInterstitialRequests_) RequestInterstitialAds();
    });
}

// A closed interstitial is used up: the flag goes down, a replacement is requested without delay
// and the audio paused for the advert comes back.
void MyAdsManager::OnInterstitialClosed() {
    isNetAInterstitialAvailable = false;
    RequestInterstitialAds();
    RestoreAudio();
}

// ---------------------------------------------------------------- rewarded advert

void MyAdsManager::InitializeRewardedAd() {
    if (!isNetAInitialized) return;
    isNetARewardedAvailable = false;
    // Created once per initialisation. RequestRewardedAd loads this same object again after each
    // close or failure, so the callbacks set below serve all its loads.
    rewardedAd = netA_->CreateRewardedAd(NetARVId);
    rewardedAd->OnAdLoaded = [this] {
        netARewardedRetryAttempt = 0;
        OnRewardedLoadedEvent.Invoke();
    };
    rewardedAd->OnAdFailedToLoad = [this](const engine::NetAError&) { OnNetARewardedFailedToLoad(); };
    rewardedAd->OnAdClosed = [this] { OnRewardedClosedEvent.Invoke(); };
    // The network's reward details are ignored; the event only says that a reward was earned.
    rewardedAd->OnUserEarnedReward = [this](const engine::NetAReward&) { OnUserEarnedRewardEvent.Invoke(); };
    RequestRewardedAd();
}

void MyAdsManager::RequestRewardedAd() {
    if (!isNetAInitialized || !rewardedAd) return;
    // Availability is withdrawn as soon as a load is asked for and returns with OnRewardedLoaded.
    isNetARewardedAvailable = false;
    ++netARewardedRequests_;
    rewardedAd->LoadAd(CreateAdRequest());
}

void MyAdsManager::OnRewardedLoaded() { isNetARewardedAvailable = true; }

// The same object is loaded again, so two loads can be under way (a fallback show asks for
// one): only a retry that no newer request overtook goes ahead.
void MyAdsManager::OnNetARewardedFailedToLoad() {
    ScheduleRetry(netARewardedRetryAttempt, [this, request = netARewardedRequests_] {
        if (request == netARewardedRequests_) RequestRewardedAd();
    });
}

void MyAdsManager::OnRewardEarned() {
    // Payment waits 0.5 seconds and the reload in OnRewardClosed 1.0, so when both reports arrive
    // together the reward is paid before the next request goes out.
    Invoke([this] { GiveReward(); }, 0.5);
}

void MyAdsManager::OnRewardClosed() {
    // Only the reload is delayed; the audio is restored right away.
    Invoke([this] { RequestRewardedAd(); }, 1.0);
    RestoreAudio();
}

// ---------------------------------------------------------------- app-open advert

void MyAdsManager::LoadAppOpenAd() {
    if (!netA_) return;
    // The answer can arrive after the manager is gone, so the callback holds the handle and checks
    // it before touching a member.
    netA_->LoadAppOpenAd(NetAAppOpenId, engine::ScreenOrientation::Portrait, CreateAdRequest(),
                         [self = self_](std::unique_ptr<engine::NetAAppOpenAd> ad, const engine::NetAError* error) {
                             if (!self) return;
                             // On failure the advert already held, if there is one, stays in
                             // place, and no retry is scheduled for this format.
                             if (error) {
                                 engine::Log::Info("Failed to load the ad. (reason: " + error->GetMessage() + ")");
                                 return;
                             }
                             // Ownership passes to the manager; an advert held before is deleted
                             // by the assignment.
                             self->appOpenAd = std::move(ad);
                         });
}

void MyAdsManager::ShowAppOpenAdIfAvailable() {
    engine::Log::Info("<color=#ffc62b><b>Show app open enter. </b></color>");
    // An advert must be held, marked available and not already on screen; otherwise the call ends
    // here with only the log line above.
    if (!isAppOpenAdAvailable || isShowingAppOpenAd || !appOpenAd) return;
    appOpenAd->OnAdDidDismissFullScreenContent = [this] { HandleAdDidDismissFullScreenContent(); };
    appOpenAd->OnAdFailedToPresentFullScreenContent = [this](const engine::NetAError& error) {
        HandleAdFailedToPresentFullScreenContent(error);
    };
    appOpenAd->OnAdDidPresentFullScreenContent = [this] { HandleAdDidPresentFullScreenContent(); };
    appOpenAd->OnAdDidRecordImpression = [this] { HandleAdDidRecordImpression(); };
    appOpenAd->OnPaidEvent = [this](const engine::NetAAdValue& value) { HandlePaidEvent(value); };
    engine::Log::Info("<color=#ffc62b><b>App Open Showed. </b></color>");
    appOpenAd->Show();
}

void MyAdsManager::HandleAdDidDismissFullScreenContent() {
    engine::Log::Info("Closed app open ad");
    // Released before the next load is requested, so until a new advert arrives the pointer is
    // null and ShowAppOpenAdIfAvailable returns early.
    appOpenAd.reset();
    isShowingAppOpenAd = false;
    LoadAppOpenAd();
}

void MyAdsManager::HandleAdFailedToPresentFullScreenContent(const engine::NetAError& error) {
    engine::Log::Info("Failed to present the ad (reason: " + error.GetMessage() + ")");
    // The advert is dropped and replaced as after a dismissal. The showing flag is left alone,
    // since it is the did-present handler that raises it.
    appOpenAd.reset();
    LoadAppOpenAd();
}

void MyAdsManager::HandleAdDidPresentFullScreenContent() {
    engine::Log::Info("Displayed app open ad");
    isShowingAppOpenAd = true;
}

void MyAdsManager::HandleAdDidRecordImpression() { engine::Log::Info("Recorded ad impression"); }

void MyAdsManager::HandlePaidEvent(const engine::NetAAdValue& adValue) {
    engine::Log::Info("Received paid event. (currency: " + adValue.currencyCode + ", value: " + std::to_string(adValue.value));
}
