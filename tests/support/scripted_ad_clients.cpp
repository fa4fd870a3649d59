/*
 * Plays two ad networks with no real SDK behind them: the game's calls are recorded in counters,
 * flags and lists, and the answers come when a test calls a completing, failing, earning or
 * closing method, or at once under fillAtOnce. Network A hands out advert objects that report
 * through callbacks, while network B tracks ready and showing formats itself and reports through
 * event groups chosen by format. Interstitial and rewarded shows need a completed load and use it
 * up. Clients enter themselves in a shared registry, and destructors clear the raw pointers to the
 * newest client or advert.
 */
#include "support/scripted_ad_clients.h"

#include <algorithm>
#include <thread>

#include "platform/engine/time.h"

namespace testsupport {
namespace {
// Calls with an argument name the reference type explicitly, because deduction would find const T&
// in the callback but plain T in the argument and fail. An empty callback is skipped, so a report
// nobody listens to does nothing.
template <class... Args>
void report(const std::function<void(Args...)>& callback, Args... args) {
    auto copy = callback;
    if (copy) copy(args...);
}

// The request is kept twice: on the unit as its latest, and in the client's list, which holds the
// order across all formats. An advert already loaded stays loaded while the new request is
// pending.
void recordLoad(ScriptedNetAUnit& unit, std::vector<engine::NetAAdRequest>& requests, const engine::NetAAdRequest& request) {
    ++unit.loads;
    unit.loadPending = true;
    unit.lastRequest = request;
    requests.push_back(request);
}

template <class T>
void forget(T*& newest, T* self) {
    // Clears the pointer only if it still means this object. When banner 2 is created before
    // banner 1 is destroyed, the pointer already names banner 2 and must survive the end of banner
    // 1.
    if (newest == self) newest = nullptr;
}
}  // namespace

// ---------------------------------------------------------------- network A adverts

ScriptedNetABanner::ScriptedNetABanner(ScriptedNetworkA& owner, std::string unit, engine::NetAAdPosition at)
    : position(at), owner_(owner) {
    adUnitId = std::move(unit);
}
ScriptedNetABanner::~ScriptedNetABanner() { forget(owner_.banner, this); }

void ScriptedNetABanner::LoadAd(const engine::NetAAdRequest& request) {
    recordLoad(*this, owner_.requests, request);
    // The loaded handler then runs inside LoadAd, before the caller gets control back. It stays
    // the last step because a handler may destroy this object.
    if (owner_.fillAtOnce) CompleteLoad();
}

void ScriptedNetABanner::CompleteLoad() {
    loadPending = false;
    report(OnBannerAdLoaded);
}

void ScriptedNetABanner::FailLoad(const std::string& message) {
    loadPending = false;
    report<const engine::NetAError&>(OnBannerAdLoadFailed, engine::NetAError{message});
}

ScriptedNetAInterstitial::ScriptedNetAInterstitial(ScriptedNetworkA& owner, std::string unit) : owner_(owner) {
    adUnitId = std::move(unit);
}
ScriptedNetAInterstitial::~ScriptedNetAInterstitial() { forget(owner_.interstitial, this); }

void ScriptedNetAInterstitial::LoadAd(const engine::NetAAdRequest& request) {
    recordLoad(*this, owner_.requests, request);
    if (owner_.fillAtOnce) CompleteLoad();
}

bool ScriptedNetAInterstitial::Show() {
    // Counts attempts, including those refused because nothing is loaded. After a successful show
    // another load must complete before the next one can come up.
    ++shows;
    if (!loaded) return false;
    loaded = false;
    showing = true;
    return true;
}

void ScriptedNetAInterstitial::CompleteLoad() {
    loadPending = false;
    // Set before the report, so a handler that calls Show at once finds the advert loaded.
    loaded = true;
    report(OnAdLoaded);
}

void ScriptedNetAInterstitial::FailLoad(const std::string& message) {
    loadPending = false;
    report<const engine::NetAError&>(OnAdFailedToLoad, engine::NetAError{message});
}

void ScriptedNetAInterstitial::Close() {
    showing = false;
    report(OnAdClosed);
}

ScriptedNetARewarded::ScriptedNetARewarded(ScriptedNetworkA& owner, std::string unit) : owner_(owner) {
    adUnitId = std::move(unit);
}
ScriptedNetARewarded::~ScriptedNetARewarded() { forget(owner_.rewarded, this); }

void ScriptedNetARewarded::LoadAd(const engine::NetAAdRequest& request) {
    recordLoad(*this, owner_.requests, request);
    if (owner_.fillAtOnce) CompleteLoad();
}

bool ScriptedNetARewarded::Show() {
    ++shows;
    if (!loaded) return false;
    loaded = false;
    showing = true;
    return true;
}

void ScriptedNetARewarded::CompleteLoad() {
    loadPending = false;
    loaded = true;
    report(OnAdLoaded);
}

void ScriptedNetARewarded::FailLoad(const std::string& message) {
    loadPending = false;
    report<const engine::NetAError&>(OnAdFailedToLoad, engine::NetAError{message});
}

// Leaves showing alone: earning and closing are separate steps, so a test can close an advert
// without a reward.
void ScriptedNetARewarded::EarnReward() { report<const engine::NetAReward&>(OnUserEarnedReward, engine::NetAReward{"coins", 1.0}); }

void ScriptedNetARewarded::Close() {
    showing = false;
    report(OnAdClosed);
}

void ScriptedNetAAppOpen::Present() { report(OnAdDidPresentFullScreenContent); }
void ScriptedNetAAppOpen::FailToPresent(const std::string& message) {
    report<const engine::NetAError&>(OnAdFailedToPresentFullScreenContent, engine::NetAError{message});
}
void ScriptedNetAAppOpen::Dismiss() { report(OnAdDidDismissFullScreenContent); }
void ScriptedNetAAppOpen::RecordImpression() { report(OnAdDidRecordImpression); }
void ScriptedNetAAppOpen::Pay(const std::string& currency, std::int64_t value) {
    report<const engine::NetAAdValue&>(OnPaidEvent, engine::NetAAdValue{currency, value});
}

// ---------------------------------------------------------------- network A client

ScriptedNetworkA::ScriptedNetworkA(std::shared_ptr<ScriptedAdRegistry> registry) : registry_(std::move(registry)) {
    // The flags are copied here, so a later change in the registry affects clients made
    // afterwards, not this one.
    fillAtOnce = registry_->fillAtOnce;
    initAtOnce = registry_->initAtOnce;
    registry_->networkA = this;
}

ScriptedNetworkA::~ScriptedNetworkA() { forget(registry_->networkA, this); }

void ScriptedNetworkA::Initialize(std::function<void(const engine::NetAInitStatus&)> onComplete) {
    ++initializeCalls;
    // Kept after it has been called, so a test can complete the initialisation again, from this
    // thread or another.
    onInit_ = std::move(onComplete);
    if (initAtOnce) CompleteInit();
}

bool ScriptedNetworkA::CompleteInit() {
    if (!onInit_) return false;
    onInit_(engine::NetAInitStatus{});
    return true;
}

bool ScriptedNetworkA::CompleteInitOnThread() {
    if (!onInit_) return false;
    // The thread works on its own copy of the callback. Joining it means the callback has finished
    // on return, though it ran off the calling thread.
    std::thread client([callback = onInit_] { callback(engine::NetAInitStatus{}); });
    client.join();
    return true;
}

std::unique_ptr<engine::NetABannerView> ScriptedNetworkA::CreateBannerView(const std::string& adUnitId, engine::NetAAdSize,
                                                                           engine::NetAAdPosition position) {
    ++bannerCreates;
    auto made = std::make_unique<ScriptedNetABanner>(*this, adUnitId, position);
    // The caller owns the advert and this pointer only observes it. The advert holds a reference
    // to this client and uses it in its destructor, so the client has to outlive its adverts.
    banner = made.get();
    return made;
}

std::unique_ptr<engine::NetAInterstitialAd> ScriptedNetworkA::CreateInterstitialAd(const std::string& adUnitId) {
    ++interstitialCreates;
    auto made = std::make_unique<ScriptedNetAInterstitial>(*this, adUnitId);
    interstitial = made.get();
    return made;
}

std::unique_ptr<engine::NetARewardedAd> ScriptedNetworkA::CreateRewardedAd(const std::string& adUnitId) {
    ++rewardedCreates;
    auto made = std::make_unique<ScriptedNetARewarded>(*this, adUnitId);
    rewarded = made.get();
    return made;
}

void ScriptedNetworkA::LoadAppOpenAd(const std::string& adUnitId, engine::ScreenOrientation, const engine::NetAAdRequest& request,
                                     AppOpenLoaded onLoaded) {
    ++appOpenLoads;
    lastAppOpenUnit = adUnitId;
    lastAppOpenRequest = request;
    requests.push_back(request);
    // A second load before the first is answered replaces the callback, so only the latest request
    // can be answered.
    onAppOpenLoaded_ = std::move(onLoaded);
}

ScriptedNetAAppOpen* ScriptedNetworkA::CompleteAppOpenLoad() {
    if (!onAppOpenLoaded_) return nullptr;
    auto made = std::make_unique<ScriptedNetAAppOpen>();
    ScriptedNetAAppOpen* result = made.get();
    // Taken out of the member before the call: a handler that starts another load stores a new
    // callback, which would be lost if the member were cleared afterwards.
    auto callback = std::move(onAppOpenLoaded_);
    onAppOpenLoaded_ = nullptr;
    callback(std::move(made), nullptr);
    // Ownership went to the callback, so the pointer is good only while the receiver keeps the
    // advert.
    return result;
}

void ScriptedNetworkA::FailAppOpenLoad(const std::string& message) {
    if (!onAppOpenLoaded_) return;
    auto callback = std::move(onAppOpenLoaded_);
    onAppOpenLoaded_ = nullptr;
    // The error lives on this stack frame, so its address is valid only during the callback.
    const engine::NetAError error{message};
    callback(nullptr, &error);
}

// ---------------------------------------------------------------- network B client

ScriptedNetworkB::ScriptedNetworkB(std::shared_ptr<ScriptedAdRegistry> registry) : registry_(std::move(registry)) {
    fillAtOnce = registry_->fillAtOnce;
    initAtOnce = registry_->initAtOnce;
    registry_->networkB = this;
}

ScriptedNetworkB::~ScriptedNetworkB() { forget(registry_->networkB, this); }

void ScriptedNetworkB::InitializeSdk() {
    ++initializeCalls;
    if (initAtOnce) CompleteInit();
}

bool ScriptedNetworkB::CompleteInit() {
    // Completion goes out through an event here, so the call count tells whether the game ever
    // asked to initialise.
    if (initializeCalls == 0) return false;
    OnSdkInitializedEvent.Invoke(engine::NetBSdkConfiguration{});
    return true;
}

void ScriptedNetworkB::CreateBanner(const std::string& adUnitId, engine::NetBBannerPosition position) {
    bannerPosition = position;
    // Creating a banner is recorded as a load, which lets LastUnit find its unit and fillAtOnce
    // answer it.
    Load(Format::Banner, adUnitId);
}

void ScriptedNetworkB::SetBannerBackgroundColor(const std::string&, engine::Color color) { bannerColor = color; }
void ScriptedNetworkB::ShowBanner(const std::string& adUnitId) { bannerShows.push_back(adUnitId); }
void ScriptedNetworkB::HideBanner(const std::string& adUnitId) { bannerHides.push_back(adUnitId); }

void ScriptedNetworkB::CreateMRec(const std::string& adUnitId, engine::NetBBannerPosition position) {
    mrecPosition = position;
    Load(Format::MRec, adUnitId);
}

void ScriptedNetworkB::Load(Format format, const std::string& adUnitId) {
    // Recorded before completing, because CompleteLoad looks up the unit through this list.
    loads.push_back({format, adUnitId, engine::Time::time});
    if (fillAtOnce) CompleteLoad(format);
}

void ScriptedNetworkB::Show(Format format, const std::string& adUnitId) {
    // Recorded even when the unit isn't ready; such a show changes nothing else. A successful one
    // sends no report by itself: tests call Display for that.
    shows.push_back({format, adUnitId, engine::Time::time});
    if (!IsReady(format, adUnitId)) return;
    std::erase(ready_, std::make_pair(format, adUnitId));
    showing_.push_back(format);
}

bool ScriptedNetworkB::IsReady(Format format, const std::string& adUnitId) const {
    return std::find(ready_.begin(), ready_.end(), std::make_pair(format, adUnitId)) != ready_.end();
}

bool ScriptedNetworkB::IsShowing(Format format) const {
    return std::find(showing_.begin(), showing_.end(), format) != showing_.end();
}

int ScriptedNetworkB::LoadCount(Format format) const {
    return static_cast<int>(std::count_if(loads.begin(), loads.end(), [format](const Call& c) { return c.format == format; }));
}

// Searches from the newest call back, so loads of units a, then b, give b. A format never loaded
// gives an empty string. The reference points into loads, so it may not outlast another load.
const std::string& ScriptedNetworkB::LastUnit(Format format) const {
    static const std::string none;
    for (auto it = loads.rbegin(); it != loads.rend(); ++it)
        if (it->format == format) return it->adUnitId;
    return none;
}

namespace {
engine::NetBViewEvents* viewReports(ScriptedNetworkB& b, ScriptedNetworkB::Format format) {
    // A null result means the format belongs to another group; callers that fall through both
    // lookups treat it as the interstitial.
    if (format == ScriptedNetworkB::Format::Banner) return &b.Banner;
    if (format == ScriptedNetworkB::Format::MRec) return &b.MRec;
    return nullptr;
}
engine::NetBRewardedEvents* rewardedReports(ScriptedNetworkB& b, ScriptedNetworkB::Format format) {
    if (format == ScriptedNetworkB::Format::Rewarded) return &b.Rewarded;
    if (format == ScriptedNetworkB::Format::RewardedInterstitial) return &b.RewardedInterstitial;
    return nullptr;
}
}  // namespace

void ScriptedNetworkB::CompleteLoad(Format format) {
    // A copy, because a handler may start another load and move the entries of loads.
    const std::string unit = LastUnit(format);
    // Banners and rectangles return here, so they never enter the ready list. The other formats
    // become ready before their report, which lets a handler show them immediately.
    if (auto* view = viewReports(*this, format)) return view->OnAdLoadedEvent.Invoke(unit);
    if (!IsReady(format, unit)) ready_.emplace_back(format, unit);
    if (auto* r = rewardedReports(*this, format)) return r->OnAdLoadedEvent.Invoke(unit);
    Interstitial.OnAdLoadedEvent.Invoke(unit);
}

void ScriptedNetworkB::FailLoad(Format format, engine::NetBErrorCode code) {
    const std::string unit = LastUnit(format);
    const engine::NetBErrorInfo error{code};
    // Nothing is taken from the ready list, so a unit filled earlier can still be shown after a
    // failed load.
    if (auto* view = viewReports(*this, format)) return view->OnAdLoadFailedEvent.Invoke(unit, error);
    if (auto* r = rewardedReports(*this, format)) return r->OnAdLoadFailedEvent.Invoke(unit, error);
    Interstitial.OnAdLoadFailedEvent.Invoke(unit, error);
}

void ScriptedNetworkB::FailDisplay(Format format, engine::NetBErrorCode code) {
    const std::string unit = LastUnit(format);
    const engine::NetBErrorInfo error{code};
    // Removed before the report, so a handler that asks IsShowing gets false. Formats outside the
    // rewarded pair are reported through the interstitial events.
    std::erase(showing_, format);
    if (auto* r = rewardedReports(*this, format)) return r->OnAdDisplayFailedEvent.Invoke(unit, error);
    Interstitial.OnAdDisplayFailedEvent.Invoke(unit, error);
}

void ScriptedNetworkB::Display(Format format) {
    // Only the two rewarded formats report being displayed; for the others this does nothing.
    if (auto* r = rewardedReports(*this, format)) r->OnAdDisplayedEvent.Invoke(LastUnit(format));
}

void ScriptedNetworkB::Click(Format format) {
    const std::string unit = LastUnit(format);
    if (auto* view = viewReports(*this, format)) return view->OnAdClickedEvent.Invoke(unit);
    // An interstitial click matches neither group and sends nothing.
    if (auto* r = rewardedReports(*this, format)) r->OnAdClickedEvent.Invoke(unit);
}

void ScriptedNetworkB::PayRevenue(Format format) {
    const std::string unit = LastUnit(format);
    if (auto* view = viewReports(*this, format)) return view->OnAdRevenuePaidEvent.Invoke(unit);
    if (auto* r = rewardedReports(*this, format)) return r->OnAdRevenuePaidEvent.Invoke(unit);
    Interstitial.OnAdRevenuePaidEvent.Invoke(unit);
}

void ScriptedNetworkB::EarnReward(Format format) {
    // Doesn't check that an advert is showing and doesn't end it; Dismiss has to follow to close
    // it.
    if (auto* r = rewardedReports(*this, format)) r->OnAdReceivedRewardEvent.Invoke(LastUnit(format), engine::NetBReward{"coins", 1});
}

void ScriptedNetworkB::Dismiss(Format format) {
    const std::string unit = LastUnit(format);
    // Takes the format off the screen first, so a handler of the hidden event already sees it
    // gone.
    std::erase(showing_, format);
    if (auto* r = rewardedReports(*this, format)) return r->OnAdHiddenEvent.Invoke(unit);
    Interstitial.OnAdHiddenEvent.Invoke(unit);
}

}  // namespace testsupport
