// The ad manager's flows with network B, the fallback: initialisation, the banner, the
// interstitial and rewarded advert kept loaded with an exponential back-off, and the two
// formats no flow of the game sets up (rewarded interstitial, medium rectangle).
#include "ads/my_ads_manager.h"
#include "platform/log.h"

namespace {
template <class... Args>
void listen(MyAdsManager& manager, engine::Event<Args...>& list, void (MyAdsManager::*handler)(Args...)) {
    list.AddListener([&manager, handler](Args... args) { (manager.*handler)(args...); }, &manager);
}

const engine::Color kBannerBackground{0.0f, 0.0f, 0.0f, 15.0f};
}  // namespace

// ---------------------------------------------------------------- start-up

void MyAdsManager::StartNetB() {
    listen(*this, netB_->OnSdkInitializedEvent, &MyAdsManager::OnNetBInitialized);
    netB_->SetSdkKey(NetBSdkKey);
    netB_->SetUserId("USER_ID");
    netB_->InitializeSdk();
}

void MyAdsManager::OnNetBInitialized(const engine::NetBSdkConfiguration& /*configuration*/) {
    engine::Log::Info(kNetBInitializedLine);
    InitializeNetBInterstitial();
    InitializeNetBRewarded();
    InitializeNetBBanner();
}

void MyAdsManager::DebugLog(const std::string& text) const {
    if (isDebugLog) engine::Log::Info(text);
}

// ---------------------------------------------------------------- banner

void MyAdsManager::InitializeNetBBanner() {
    auto& reports = netB_->Banner;
    listen(*this, reports.OnAdLoadedEvent, &MyAdsManager::OnBannerAdLoadedEvent);
    listen(*this, reports.OnAdLoadFailedEvent, &MyAdsManager::OnBannerAdFailedEvent);
    listen(*this, reports.OnAdClickedEvent, &MyAdsManager::OnBannerAdClickedEvent);
    listen(*this, reports.OnAdRevenuePaidEvent, &MyAdsManager::OnBannerAdRevenuePaidEvent);
    netB_->CreateBanner(BannerAdUnitId, netBBannerPosition);
    netB_->SetBannerBackgroundColor(BannerAdUnitId, kBannerBackground);
}

void MyAdsManager::ShowNetBBanner() {
    if (!netB_ || isNetABannerLoaded || isBannerShowing) return;
    isBannerShowing = true;
    netB_->ShowBanner(BannerAdUnitId);
}

void MyAdsManager::HideNetBBanner() {
    if (!netB_ || isNetABannerLoaded || !isBannerShowing) return;
    isBannerShowing = false;
    netB_->HideBanner(BannerAdUnitId);
}

void MyAdsManager::OnBannerAdLoadedEvent(const std::string&) { DebugLog("Banner ad loaded"); }
void MyAdsManager::OnBannerAdFailedEvent(const std::string&, const engine::NetBErrorInfo& errorInfo) {
    DebugLog("Banner ad failed to load with error code: " + errorInfo.CodeText());
}
void MyAdsManager::OnBannerAdClickedEvent(const std::string&) { DebugLog("Banner ad clicked"); }
void MyAdsManager::OnBannerAdRevenuePaidEvent(const std::string&) { DebugLog("Banner ad revenue paid"); }

// ---------------------------------------------------------------- interstitial

void MyAdsManager::InitializeNetBInterstitial() {
    auto& reports = netB_->Interstitial;
    listen(*this, reports.OnAdLoadedEvent, &MyAdsManager::OnInterstitialLoadedEvent);
    listen(*this, reports.OnAdLoadFailedEvent, &MyAdsManager::OnInterstitialFailedEvent);
    listen(*this, reports.OnAdDisplayFailedEvent, &MyAdsManager::InterstitialFailedToDisplayEvent);
    listen(*this, reports.OnAdHiddenEvent, &MyAdsManager::OnInterstitialDismissedEvent);
    listen(*this, reports.OnAdRevenuePaidEvent, &MyAdsManager::OnInterstitialRevenuePaidEvent);
    LoadNetBInterstitial();
}

void MyAdsManager::LoadNetBInterstitial() {
    if (netB_) netB_->LoadInterstitial(InterstitialAdUnitId);
}

void MyAdsManager::ShowNetBInterstitial() {
    if (!netB_ || !netB_->IsInterstitialReady(InterstitialAdUnitId)) return;
    PauseAudio();
    netB_->ShowInterstitial(InterstitialAdUnitId);
}

void MyAdsManager::OnInterstitialLoadedEvent(const std::string&) { interstitialRetryAttempt = 0; }
void MyAdsManager::OnInterstitialFailedEvent(const std::string&, const engine::NetBErrorInfo&) {
    ScheduleRetry(interstitialRetryAttempt, &MyAdsManager::LoadNetBInterstitial);
}
void MyAdsManager::InterstitialFailedToDisplayEvent(const std::string&, const engine::NetBErrorInfo& errorInfo) {
    DebugLog("Interstitial failed to display with error code: " + errorInfo.CodeText());
    LoadNetBInterstitial();
    RestoreAudio();
}
void MyAdsManager::OnInterstitialDismissedEvent(const std::string&) {
    DebugLog("Interstitial dismissed");
    LoadNetBInterstitial();
    RestoreAudio();
}
void MyAdsManager::OnInterstitialRevenuePaidEvent(const std::string&) { DebugLog("Interstitial revenue paid"); }

// ---------------------------------------------------------------- rewarded advert

void MyAdsManager::InitializeNetBRewarded() {
    auto& reports = netB_->Rewarded;
    listen(*this, reports.OnAdLoadedEvent, &MyAdsManager::OnRewardedAdLoadedEvent);
    listen(*this, reports.OnAdLoadFailedEvent, &MyAdsManager::OnRewardedAdFailedEvent);
    listen(*this, reports.OnAdDisplayFailedEvent, &MyAdsManager::OnRewardedAdFailedToDisplayEvent);
    listen(*this, reports.OnAdDisplayedEvent, &MyAdsManager::OnRewardedAdDisplayedEvent);
    listen(*this, reports.OnAdClickedEvent, &MyAdsManager::OnRewardedAdClickedEvent);
    listen(*this, reports.OnAdHiddenEvent, &MyAdsManager::OnRewardedAdDismissedEvent);
    listen(*this, reports.OnAdReceivedRewardEvent, &MyAdsManager::OnRewardedAdReceivedRewardEvent);
    listen(*this, reports.OnAdRevenuePaidEvent, &MyAdsManager::OnRewardedAdRevenuePaidEvent);
    LoadNetBRewarded();
}

void MyAdsManager::LoadNetBRewarded() {
    if (netB_) netB_->LoadRewardedAd(RewardedAdUnitId);
}

void MyAdsManager::ShowNetBRewarded() {
    if (!IsNetBRewardedReady()) return;
    PauseAudio();
    netB_->ShowRewardedAd(RewardedAdUnitId);
}

bool MyAdsManager::IsNetBRewardedReady() { return netB_ && netB_->IsRewardedAdReady(RewardedAdUnitId); }

void MyAdsManager::OnRewardedAdLoadedEvent(const std::string&) {
    DebugLog("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}
void MyAdsManager::OnRewardedAdFailedEvent(const std::string&, const engine::NetBErrorInfo& errorInfo) {
    DebugLog("Rewarded ad failed to load with error code: " + errorInfo.CodeText());
    ScheduleRetry(rewardedRetryAttempt, &MyAdsManager::LoadNetBRewarded);
}
void MyAdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, const engine::NetBErrorInfo& errorInfo) {
    DebugLog("Rewarded ad failed to display with error code: " + errorInfo.CodeText());
    LoadNetBRewarded();
    RestoreAudio();
}
void MyAdsManager::OnRewardedAdDisplayedEvent(const std::string&) { DebugLog("Rewarded ad displayed"); }
void MyAdsManager::OnRewardedAdClickedEvent(const std::string&) { DebugLog("Rewarded ad clicked"); }
void MyAdsManager::OnRewardedAdDismissedEvent(const std::string&) {
    DebugLog("Rewarded ad dismissed");
    Invoke([this] { LoadNetBRewarded(); }, 1.0);
    RestoreAudio();
}
// What the reward is worth is the asking screen's business, not the network's.
void MyAdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::NetBReward&) {
    DebugLog("Rewarded ad received reward");
    Invoke([this] { GiveReward(); }, 0.5);
    RestoreAudio();
}
void MyAdsManager::OnRewardedAdRevenuePaidEvent(const std::string&) { DebugLog("Rewarded ad revenue paid"); }

// ---------------------------------------------------------------- rewarded interstitial

void MyAdsManager::InitializeNetBRewardedInterstitial() {
    auto& reports = netB_->RewardedInterstitial;
    listen(*this, reports.OnAdLoadedEvent, &MyAdsManager::OnRewardedInterstitialAdLoadedEvent);
    listen(*this, reports.OnAdLoadFailedEvent, &MyAdsManager::OnRewardedInterstitialAdFailedEvent);
    listen(*this, reports.OnAdDisplayFailedEvent, &MyAdsManager::OnRewardedInterstitialAdFailedToDisplayEvent);
    listen(*this, reports.OnAdDisplayedEvent, &MyAdsManager::OnRewardedInterstitialAdDisplayedEvent);
    listen(*this, reports.OnAdClickedEvent, &MyAdsManager::OnRewardedInterstitialAdClickedEvent);
    listen(*this, reports.OnAdHiddenEvent, &MyAdsManager::OnRewardedInterstitialAdDismissedEvent);
    listen(*this, reports.OnAdReceivedRewardEvent, &MyAdsManager::OnRewardedInterstitialAdReceivedRewardEvent);
    listen(*this, reports.OnAdRevenuePaidEvent, &MyAdsManager::OnRewardedInterstitialAdRevenuePaidEvent);
    LoadNetBRewardedInterstitial();
}

void MyAdsManager::LoadNetBRewardedInterstitial() {
    if (netB_) netB_->LoadRewardedInterstitialAd(RewardedInterstitialAdUnitId);
}

void MyAdsManager::ShowRewardedInterstitialAd() {
    if (netB_ && netB_->IsRewardedInterstitialAdReady(RewardedInterstitialAdUnitId))
        netB_->ShowRewardedInterstitialAd(RewardedInterstitialAdUnitId);
}

void MyAdsManager::OnRewardedInterstitialAdLoadedEvent(const std::string&) {
    DebugLog("Rewarded interstitial ad loaded");
    rewardedInterstitialRetryAttempt = 0;
}
void MyAdsManager::OnRewardedInterstitialAdFailedEvent(const std::string&, const engine::NetBErrorInfo& errorInfo) {
    DebugLog("Rewarded interstitial ad failed to load with error code: " + errorInfo.CodeText());
    ScheduleRetry(rewardedInterstitialRetryAttempt, &MyAdsManager::LoadNetBRewardedInterstitial);
}
void MyAdsManager::OnRewardedInterstitialAdFailedToDisplayEvent(const std::string&, const engine::NetBErrorInfo& errorInfo) {
    DebugLog("Rewarded interstitial ad failed to display with error code: " + errorInfo.CodeText());
    LoadNetBRewardedInterstitial();
}
void MyAdsManager::OnRewardedInterstitialAdDisplayedEvent(const std::string&) { DebugLog("Rewarded interstitial ad displayed"); }
void MyAdsManager::OnRewardedInterstitialAdClickedEvent(const std::string&) { DebugLog("Rewarded interstitial ad clicked"); }
void MyAdsManager::OnRewardedInterstitialAdDismissedEvent(const std::string&) {
    DebugLog("Rewarded interstitial ad dismissed");
    LoadNetBRewardedInterstitial();
}
// Nobody is paid for this format.
void MyAdsManager::OnRewardedInterstitialAdReceivedRewardEvent(const std::string&, const engine::NetBReward&) {
    DebugLog("Rewarded interstitial ad received reward");
}
void MyAdsManager::OnRewardedInterstitialAdRevenuePaidEvent(const std::string&) {
    DebugLog("Rewarded interstitial ad revenue paid");
}

// ---------------------------------------------------------------- medium rectangle

void MyAdsManager::InitializeMRecAds() {
    auto& reports = netB_->MRec;
    listen(*this, reports.OnAdLoadedEvent, &MyAdsManager::OnMRecAdLoadedEvent);
    listen(*this, reports.OnAdLoadFailedEvent, &MyAdsManager::OnMRecAdFailedEvent);
    listen(*this, reports.OnAdClickedEvent, &MyAdsManager::OnMRecAdClickedEvent);
    listen(*this, reports.OnAdRevenuePaidEvent, &MyAdsManager::OnMRecAdRevenuePaidEvent);
    netB_->CreateMRec(MRecAdUnitId, engine::NetBBannerPosition::BottomCenter);
}

void MyAdsManager::ToggleMRecVisibility() {
    if (!netB_) return;
    if (isMRecShowing) {
        netB_->HideMRec(MRecAdUnitId);
    } else {
        netB_->ShowMRec(MRecAdUnitId);
    }
    isMRecShowing = !isMRecShowing;
}

void MyAdsManager::OnMRecAdLoadedEvent(const std::string&) { DebugLog("MRec ad loaded"); }
void MyAdsManager::OnMRecAdFailedEvent(const std::string&, const engine::NetBErrorInfo& errorInfo) {
    DebugLog("MRec ad failed to load with error code: " + errorInfo.CodeText());
}
void MyAdsManager::OnMRecAdClickedEvent(const std::string&) { DebugLog("MRec ad clicked"); }
void MyAdsManager::OnMRecAdRevenuePaidEvent(const std::string&) { DebugLog("MRec ad revenue paid"); }
