/*
 * Forwards a component's requests to the single engine, which keeps the routines and delayed
 * calls; only the enabled flag is changed here.
 */
#include "platform/engine/behaviour.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

Behaviour::~Behaviour() { Engine::Get().Forget(*this); }

// `owner_` starts null, so a component's constructor must not call this.
Transform& Behaviour::transform() const { return owner_->transform; }

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is set first because the refresh reads it; without an owner only the flag changes.
    if (owner_) Engine::Get().RefreshComponent(*this);
}

RoutineId Behaviour::StartRoutine(Routine routine) { return Engine::Get().StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineId id) { Engine::Get().StopRoutine(id); }
void Behaviour::StopAllRoutines() { Engine::Get().StopAllRoutines(*this); }
void Behaviour::Invoke(std::function<void()> action, double seconds) {
    Engine::Get().AddInvoke(*this, std::move(action), seconds);
}
void Behaviour::CancelInvoke() { Engine::Get().CancelInvokes(*this); }

std::string Behaviour::TypeName() const { return ReadableTypeName(typeid(*this)); }

}  // namespace engine
