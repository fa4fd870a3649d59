#include "platform/tween/tween_system.h"

#include <algorithm>
#include <limits>

#include "platform/engine/game_object.h"

namespace engine {

TweenSystem& TweenSystem::Get() {
    static TweenSystem instance;
    return instance;
}

void TweenSystem::EnsureRegistered() {
    // The engine offers no membership test, and taking the library off first keeps it from
    // being listed twice.
    Engine::Get().RemoveSystem(this);
    Engine::Get().AddSystem(this);
}

Tween& TweenSystem::Start(GameObject& target, Tween::Kind kind, const TweenArgs& args) {
    EnsureRegistered();
    for (auto& t : tweens_) {
        if (!t->ended_ && t->target_.get() == &target && t->kind_ == kind) {
            t->Configure(args);
            return *t;
        }
    }
    tweens_.push_back(std::unique_ptr<Tween>(new Tween(target, kind, args)));
    return *tweens_.back();
}

std::vector<Tween*> TweenSystem::On(const GameObject& target) const {
    std::vector<Tween*> out;
    for (const auto& t : tweens_)
        if (!t->ended_ && t->target_.get() == &target) out.push_back(t.get());
    return out;
}

std::size_t TweenSystem::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->ended_ && t->target_; }));
}

void TweenSystem::Sweep() {
    if (ticking_) return;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->ended_; });
}

double TweenSystem::SecondsToWork() const {
    return runningCount() > 0 ? 0.0 : std::numeric_limits<double>::infinity();
}

void TweenSystem::Tick() {
    struct Walk {
        bool& flag;
        explicit Walk(bool& f) : flag(f) { flag = true; }
        ~Walk() { flag = false; }
    };
    {
        Walk walk(ticking_);
        // Index walk: nothing a tween does adds tweens, but the list must stay valid if it ever did.
        for (std::size_t i = 0; i < tweens_.size(); ++i) {
            Tween& t = *tweens_[i];
            if (!t.ended_) t.Advance();
        }
    }
    Sweep();
}

}  // namespace engine
