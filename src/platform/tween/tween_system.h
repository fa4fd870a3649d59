#pragma once
// Keeps the running tweens and advances them once per frame at the engine's tween stage.
// Tween's static operations are its front; game code does not use this class.
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/tween/tween.h"

namespace engine {

class TweenSystem : public FrameSystem {
public:
    static TweenSystem& Get();

    Tween& Start(GameObject& target, Tween::Kind kind, const TweenArgs& args);
    std::vector<Tween*> On(const GameObject& target) const;
    std::size_t runningCount() const;
    // An engine reset clears its list of systems; this puts the library back on it.
    void EnsureRegistered();
    // Drops ended tweens at once, unless the list is being walked.
    void Sweep();

    void Tick() override;
    double SecondsToWork() const override;

private:
    TweenSystem() = default;
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool ticking_ = false;
};

}  // namespace engine
