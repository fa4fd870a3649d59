// The ad manager's flows with network B, the fallback: initialisation, the banner, the
// interstitial and rewarded advert kept loaded with an exponential back-off, and the two
// formats no flow of the game sets up (rewarded interstitial, medium rectangle). Every format
// is one row below; what differs between formats is in the row, not in the handlers.
#include <string>
#include <variant>

#include "ads/my_ads_manager.h"
#include "platform/files/log.h"

// A row without `load` fits only a report group that has no display-failed or hidden event,
// because the handlers of those two call `load` unchecked. A row with a retry counter needs a
// `load` too, since ScheduleRetry is given it.
struct MyAdsManager::NetBFormat {
    using Reports = std::variant<engine::NetBViewEvents engine::NetworkBClient::*,
                                 engine::NetBInterstitialEvents engine::NetworkBClient::*,
                                 engine::NetBRewardedEvents engine::NetworkBClient::*>;
    // How the log lines name the format.
    const char* label;
    // Points at the client's event group for this format. Which of the three types it holds
    // decides in ListenToNetB which events are wired.
    Reports reports;
    // Asks for the next advert; none for the banner and the medium rectangle, which are created.
    void (MyAdsManager::*load)();
    // Failed loads in a row, for the back-off; none when a failed load is only logged.
    int MyAdsManager::* retryAttempt;
    // The interstitial's load reports write no line.
    bool logsLoads;
    // Scaled seconds from the advert being hidden to the next load.
    double reloadAfterHiding;
    // The audio paused for the advert is restored when it goes (or never comes up).
    bool restoresAudio;
    // A received reward pays the asking screen.
    bool pays;
};

using NetworkB = engine::NetworkBClient;
// With no counter, a failed banner load is only logged here and starts no retry.
const MyAdsManager::NetBFormat MyAdsManager::kNetBBanner{"Banner ad", &NetworkB::Banner, nullptr, nullptr, true,
                                                         0.0, false, false};
// A delay of 0.0 makes OnNetBAdHidden load the next interstitial inside the report itself. The
// audio flag matches the PauseAudio call in ShowNetBInterstitial.
const MyAdsManager::NetBFormat MyAdsManager::kNetBInterstitial{
    "Interstitial", &NetworkB::Interstitial, &MyAdsManager::LoadNetBInterstitial, &MyAdsManager::interstitialRetryAttempt,
    false, 0.0, true, false};
// The one row that pays. Its reload waits a second after hiding, longer than the half second
// before the reward is given.
const MyAdsManager::NetBFormat MyAdsManager::kNetBRewarded{
    "Rewarded ad", &NetworkB::Rewarded, &MyAdsManager::LoadNetBRewarded, &MyAdsManager::rewardedRetryAttempt,
    true, 1.0, true, true};
// Neither pays nor restores audio; ShowRewardedInterstitialAd accordingly never pauses it.
const MyAdsManager::NetBFormat MyAdsManager::kNetBRewardedInterstitial{
    "Rewarded interstitial ad", &NetworkB::RewardedInterstitial, &MyAdsManager::LoadNetBRewardedInterstitial,
    &MyAdsManager::rewardedInterstitialRetryAttempt, true, 0.0, false, false};
const MyAdsManager::NetBFormat MyAdsManager::kNetBMRec{"MRec ad", &NetworkB::MRec, nullptr, nullptr, true,
                                                       0.0, false, false};

namespace {
const engine::Color kBannerBackground{0.0f, 0.0f, 0.0f, 15.0f};
}  // namespace

// ---------------------------------------------------------------- start-up

void MyAdsManager::StartNetB() {
    // The listener, the key and the user id are all in place before InitializeSdk, so the
    // initialised report finds its handler and the SDK starts with its settings.
    netB_->OnSdkInitializedEvent.AddListener(
        [this](const engine::NetBSdkConfiguration& configuration) { OnNetBInitialized(configuration); }, this);
    netB_->SetSdkKey(NetBSdkKey);
    netB_->SetUserId("USER_ID");
    netB_->InitializeSdk();
}

void MyAdsManager::OnNetBInitialized(const engine::NetBSdkConfiguration& /*configuration*/) {
    engine::Log::Info(kNetBInitializedLine);
    // Each of these wires its format's reports first and then asks for or creates the advert. They
    // belong after initialisation and should run once, since each run adds another set of
    // listeners.
    InitializeNetBInterstitial();
    InitializeNetBRewarded();
    InitializeNetBBanner();
}

void MyAdsManager::DebugLog(const std::string& text) const {
    if (isDebugLog) engine::Log::Info(text);
}

// ---------------------------------------------------------------- the reports of every format

void MyAdsManager::ListenToNetB(const NetBFormat& format) {
    // The visitor is a generic lambda compiled once per report group. Where a group lacks an
    // event, the `requires` test is false and that block is discarded, so one function serves
    // view, interstitial and rewarded formats alike.
    std::visit(
        [this, &format](auto reportsOfClient) {
            auto& reports = (*netB_).*reportsOfClient;
            // Capturing `format` by reference is sound because the rows are static constants that
            // outlive the listeners; a temporary row passed here would dangle.
            reports.OnAdLoadedEvent.AddListener([this, &format](const std::string&) { OnNetBAdLoaded(format); }, this);
            reports.OnAdLoadFailedEvent.AddListener(
                [this, &format](const std::string&, const engine::NetBErrorInfo& error) { OnNetBAdLoadFailed(format, error); },
                this);
            if constexpr (requires { reports.OnAdDisplayFailedEvent; })
                reports.OnAdDisplayFailedEvent.AddListener(
                    [this, &format](const std::string&, const engine::NetBErrorInfo& error) {
                        OnNetBAdDisplayFailed(format, error);
                    },
                    this);
            if constexpr (requires { reports.OnAdDisplayedEvent; })
                reports.OnAdDisplayedEvent.AddListener(
                    [this, &format](const std::string&) { LogNetBReport(format, "displayed"); }, this);
            if constexpr (requires { reports.OnAdClickedEvent; })
                reports.OnAdClickedEvent.AddListener([this, &format](const std::string&) { LogNetBReport(format, "clicked"); },
                                                     this);
            if constexpr (requires { reports.OnAdHiddenEvent; })
                reports.OnAdHiddenEvent.AddListener([this, &format](const std::string&) { OnNetBAdHidden(format); }, this);
            if constexpr (requires { reports.OnAdReceivedRewardEvent; })
                reports.OnAdReceivedRewardEvent.AddListener(
                    [this, &format](const std::string&, const engine::NetBReward&) { OnNetBAdReceivedReward(format); },
                    this);
            reports.OnAdRevenuePaidEvent.AddListener(
                [this, &format](const std::string&) { LogNetBReport(format, "revenue paid"); }, this);
        },
        format.reports);
}

void MyAdsManager::OnNetBAdLoaded(const NetBFormat& format) {
    if (format.logsLoads) DebugLog(std::string(format.label) + " loaded");
    // A success ends the run of failures, so the next failure waits the shortest delay again. Rows
    // without a counter skip this.
    if (format.retryAttempt) this->*format.retryAttempt = 0;
}

void MyAdsManager::OnNetBAdLoadFailed(const NetBFormat& format, const engine::NetBErrorInfo& errorInfo) {
    if (format.logsLoads) DebugLog(std::string(format.label) + " failed to load with error code: " + errorInfo.CodeText());
    // The counter goes by reference, so each format keeps its own back-off. With delays of 2 to
    // the power of the failures, capped at 6, the third failure in a row waits 8 seconds and the
    // sixth and later ones 64.
    if (format.retryAttempt) ScheduleRetry(this->*format.retryAttempt, format.load);
}

void MyAdsManager::OnNetBAdDisplayFailed(const NetBFormat& format, const engine::NetBErrorInfo& errorInfo) {
    // The replacement is asked for immediately, without back-off; if that load fails too,
    // OnNetBAdLoadFailed takes over with its growing delay. The audio was paused before the show,
    // so it has to be restored here as well: an advert that never came up may send no hidden
    // report.
    DebugLog(std::string(format.label) + " failed to display with error code: " + errorInfo.CodeText());
    (this->*format.load)();
    if (format.restoresAudio) RestoreAudio();
}

void MyAdsManager::OnNetBAdHidden(const NetBFormat& format) {
    DebugLog(std::string(format.label) + " dismissed");
    // The rewarded row's 1.0 goes through Invoke; rows with 0.0 load directly. The delayed lambda
    // copies the member pointer and needs nothing else from the row.
    if (format.reloadAfterHiding > 0.0)
        Invoke([this, load = format.load] { (this->*load)(); }, format.reloadAfterHiding);
    else
        (this->*format.load)();
    if (format.restoresAudio) RestoreAudio();
}

// What the reward is worth is the asking screen's business, not the network's.
void MyAdsManager::OnNetBAdReceivedReward(const NetBFormat& format) {
    DebugLog(std::string(format.label) + " received reward");
    // A format that does not pay stops after its log line, so neither the reward nor the audio is
    // touched.
    if (!format.pays) return;
    // The same half-second delay and the same GiveReward as network A's OnRewardEarned, so the
    // game sees no difference between the networks.
    Invoke([this] { GiveReward(); }, 0.5);
    // The hidden report restores the audio too, so one rewarded advert can call RestoreAudio
    // twice; that method has to tolerate the repeat.
    if (format.restoresAudio) RestoreAudio();
}

void MyAdsManager::LogNetBReport(const NetBFormat& format, const char* report) const {
    DebugLog(std::string(format.label) + " " + report);
}

// ---------------------------------------------------------------- banner

void MyAdsManager::InitializeNetBBanner() {
    // Unlike the load and show methods, this uses the client unchecked, so it must run only while
    // netB_ exists, as it does from the client's own initialised report.
    ListenToNetB(kNetBBanner);
    netB_->CreateBanner(BannerAdUnitId, netBBannerPosition);
    netB_->SetBannerBackgroundColor(BannerAdUnitId, kBannerBackground);
}

void MyAdsManager::ShowNetBBanner() {
    // Network A's loaded banner has precedence, and a banner already asked for is not asked for
    // twice.
    if (!netB_ || isNetABannerLoaded || isBannerShowing) return;
    isBannerShowing = true;
    netB_->ShowBanner(BannerAdUnitId);
}

void MyAdsManager::HideNetBBanner() {
    if (!netB_ || isNetABannerLoaded || !isBannerShowing) return;
    // Lowered so that a later ShowNetBBanner passes its own check again.
    isBannerShowing = false;
    netB_->HideBanner(BannerAdUnitId);
}

// ---------------------------------------------------------------- interstitial

void MyAdsManager::InitializeNetBInterstitial() {
    ListenToNetB(kNetBInterstitial);
    LoadNetBInterstitial();
}

void MyAdsManager::LoadNetBInterstitial() {
    // Also reached from delayed retries, well after the report that caused them, hence the check
    // for a client.
    if (netB_) netB_->LoadInterstitial(InterstitialAdUnitId);
}

void MyAdsManager::ShowNetBInterstitial() {
    // Readiness is settled before the audio is paused. If nothing were shown, no hidden or
    // display-failed report would follow to bring the sound back.
    if (!netB_ || !netB_->IsInterstitialReady(InterstitialAdUnitId)) return;
    PauseAudio();
    netB_->ShowInterstitial(InterstitialAdUnitId);
}

// ---------------------------------------------------------------- rewarded advert

void MyAdsManager::InitializeNetBRewarded() {
    ListenToNetB(kNetBRewarded);
    LoadNetBRewarded();
}

void MyAdsManager::LoadNetBRewarded() {
    if (netB_) netB_->LoadRewardedAd(RewardedAdUnitId);
}

void MyAdsManager::ShowNetBRewarded() {
    // Covers a missing client as well as an advert that is not loaded, so netB_ can be used freely
    // below, and the audio is paused only for a show that is really requested.
    if (!IsNetBRewardedReady()) return;
    PauseAudio();
    netB_->ShowRewardedAd(RewardedAdUnitId);
}

// Asks the client each time, where network A's readiness is kept in a flag.
bool MyAdsManager::IsNetBRewardedReady() { return netB_ && netB_->IsRewardedAdReady(RewardedAdUnitId); }

// ---------------------------------------------------------------- rewarded interstitial

void MyAdsManager::InitializeNetBRewardedInterstitial() {
    ListenToNetB(kNetBRewardedInterstitial);
    LoadNetBRewardedInterstitial();
}

void MyAdsManager::LoadNetBRewardedInterstitial() {
    if (netB_) netB_->LoadRewardedInterstitialAd(RewardedInterstitialAdUnitId);
}

void MyAdsManager::ShowRewardedInterstitialAd() {
    // The audio is left running, in step with `restoresAudio` being false in this format's row;
    // change the two together.
    if (netB_ && netB_->IsRewardedInterstitialAdReady(RewardedInterstitialAdUnitId))
        netB_->ShowRewardedInterstitialAd(RewardedInterstitialAdUnitId);
}

// ---------------------------------------------------------------- medium rectangle

void MyAdsManager::InitializeMRecAds() {
    ListenToNetB(kNetBMRec);
    // The position is fixed here, while the banner's comes from netBBannerPosition.
    netB_->CreateMRec(MRecAdUnitId, engine::NetBBannerPosition::BottomCenter);
}

void MyAdsManager::ToggleMRecVisibility() {
    if (!netB_) return;
    if (isMRecShowing) {
        netB_->HideMRec(MRecAdUnitId);
    } else {
        netB_->ShowMRec(MRecAdUnitId);
    }
    // Flipped only after the client was told. Without a client the method has already returned, so
    // the flag keeps matching the last request made.
    isMRecShowing = !isMRecShowing;
}
