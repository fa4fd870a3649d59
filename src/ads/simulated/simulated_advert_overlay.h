#pragma once
// The full-screen test advert of the simulated networks, one at a time. While it is on
// screen it holds the game's frames, as a phone does with an app behind an advert, and runs
// its own countdown on the real seconds the back-end gives it. A rewarded advert pays when
// its countdown ends. Headless, the advert then closes by itself; in a window it waits for
// the close control, which the back-end draws from what this class exposes. The network's
// reports are posted to the main thread, so they arrive in the first game frame after it.
#include <functional>
#include <string>

#include "platform/engine/engine.h"

namespace engine {

enum class SimulatedAdvertFormat { Interstitial, Rewarded, AppOpen };

struct SimulatedAdvert {
    std::string network;
    SimulatedAdvertFormat format = SimulatedAdvertFormat::Interstitial;
    double seconds = 3.0;
    // Whose advert it is, so that a client that ends can take its advert down.
    const void* owner = nullptr;
    std::function<void()> onReward;  // rewarded only: posted when the countdown ends
    std::function<void()> onClose;   // posted when the advert closes
};

class SimulatedAdvertOverlay : public FrameGate {
public:
    static constexpr double kInterstitialSeconds = 3.0;
    static constexpr double kRewardedSeconds = 5.0;

    static SimulatedAdvertOverlay& Get();

    // False, and nothing shown, while another advert is on screen.
    bool Show(SimulatedAdvert advert);
    // The close control; a rewarded advert closed before its countdown ends pays nothing.
    void Close();
    // Takes down the advert of `owner`, if it is on screen, without any report.
    void CancelFrom(const void* owner);

    bool showing() const { return showing_; }
    const std::string& network() const { return advert_.network; }
    SimulatedAdvertFormat format() const { return advert_.format; }
    static const char* FormatName(SimulatedAdvertFormat format);
    double secondsLeft() const { return secondsLeft_ > 0.0 ? secondsLeft_ : 0.0; }
    bool rewardEarned() const { return rewardEarned_; }
    // Headless runs close the advert when its countdown ends.
    bool closesByItself() const { return closesByItself_; }

    bool HoldsFrame(double realSeconds) override;
    std::string CoverName() const override { return showing_ ? "a full-screen advert" : std::string(); }

private:
    SimulatedAdvertOverlay() = default;
    void CountdownEnded();
    void TakeDown();

    SimulatedAdvert advert_;
    bool showing_ = false;
    bool countdownEnded_ = false;
    bool rewardEarned_ = false;
    bool closesByItself_ = true;
    double secondsLeft_ = 0.0;
};

}  // namespace engine
