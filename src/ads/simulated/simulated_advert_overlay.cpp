/*
 * Runs one advert at a time as a gate on the engine's frames. Show stores the advert and adds the
 * gate, each HoldsFrame call takes real seconds off the countdown, and TakeDown clears the advert
 * and removes the gate. Close and CancelFrom both end there, but only Close posts a report.
 */
#include "ads/simulated/simulated_advert_overlay.h"

#include "platform/engine/launch_options.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/time.h"

namespace engine {

SimulatedAdvertOverlay& SimulatedAdvertOverlay::Get() {
    // Never destroyed: clients that end during the process's exit still take their advert down.
    static auto* overlay = new SimulatedAdvertOverlay;
    return *overlay;
}

const char* SimulatedAdvertOverlay::FormatName(SimulatedAdvertFormat format) {
    switch (format) {
        case SimulatedAdvertFormat::Interstitial: return "Interstitial";
        case SimulatedAdvertFormat::Rewarded: return "Rewarded";
        case SimulatedAdvertFormat::AppOpen: return "App open";
    }
    return "";
}

bool SimulatedAdvertOverlay::Show(SimulatedAdvert advert) {
    if (showing_) return false;
    advert_ = std::move(advert);
    showing_ = true;
    countdownEnded_ = false;
    rewardEarned_ = false;
    closesByItself_ = LaunchOptions::headless;
    secondsLeft_ = advert_.seconds;
    // Added afresh each time, since an engine reset forgets its gates.
    Engine::Get().RemoveGate(this);
    Engine::Get().AddGate(this);
    return true;
}

bool SimulatedAdvertOverlay::HoldsFrame(double realSeconds) {
    if (!showing_) return false;
    if (!countdownEnded_) {
        secondsLeft_ -= realSeconds;
        // The tolerance absorbs rounding: thirty steps of 0.1 from 3.0 may leave a tiny remainder,
        // which still counts as the end.
        if (secondsLeft_ <= Time::kEpsilon) CountdownEnded();
    }
    if (countdownEnded_ && closesByItself_) {
        Close();
        return false;
    }
    return true;
}

void SimulatedAdvertOverlay::CountdownEnded() {
    countdownEnded_ = true;
    if (advert_.format != SimulatedAdvertFormat::Rewarded) return;
    rewardEarned_ = true;
    if (advert_.onReward) MainThread::Post(advert_.onReward);
}

void SimulatedAdvertOverlay::Close() {
    if (!showing_) return;
    // Taken out first, because TakeDown replaces the whole advert and the callback with it.
    auto onClose = std::move(advert_.onClose);
    TakeDown();
    if (onClose) MainThread::Post(std::move(onClose));
}

void SimulatedAdvertOverlay::CancelFrom(const void* owner) {
    // An idle overlay has a null owner, so showing_ keeps a null argument from matching it.
    if (showing_ && advert_.owner == owner) TakeDown();
}

void SimulatedAdvertOverlay::TakeDown() {
    showing_ = false;
    advert_ = SimulatedAdvert{};
    Engine::Get().RemoveGate(this);
}

}  // namespace engine
