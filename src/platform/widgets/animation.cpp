/*
 * Keeps the state asked of animators, clips and particles without moving anything itself. An
 * animator logs its calls as text and holds its parameters by name, a clip player compares the
 * clock with a stored end time, and a particle system keeps a flag that holds until Stop.
 */
#include "platform/widgets/animation.h"

#include "platform/engine/time.h"

namespace engine {

void Animator::Play(const std::string& state) {
    state_ = state;
    calls_.push_back("Play:" + state);
}
void Animator::SetTrigger(const std::string& name) { calls_.push_back("SetTrigger:" + name); }
void Animator::SetBool(const std::string& name, bool value) {
    // Bools, integers and floats share one map, so a later setter of another kind replaces the
    // value under the same name.
    parameters_[name] = value ? 1.0f : 0.0f;
    calls_.push_back("SetBool:" + name + "=" + (value ? "true" : "false"));
}
bool Animator::GetBool(const std::string& name) const {
    auto it = parameters_.find(name);
    // A name that was never set reads as false, and a nonzero number reads as true.
    return it != parameters_.end() && it->second != 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    parameters_[name] = static_cast<float>(value);
    calls_.push_back("SetInteger:" + name + "=" + std::to_string(value));
}
void Animator::SetFloat(const std::string& name, float value) {
    parameters_[name] = value;
    calls_.push_back("SetFloat:" + name);
}

bool AnimationClipPlayer::Play() { return Play(clip); }
bool AnimationClipPlayer::Play(const std::string& name) {
    last_ = name;
    ++playCount_;
    // The end is fixed here, so a later change of `length` counts from the next Play: started at
    // 10 with length 1.5, the clip plays until 11.5.
    endsAt_ = Time::time + length;
    return true;
}
void AnimationClipPlayer::Stop() { endsAt_ = 0.0; }
bool AnimationClipPlayer::isPlaying() const { return Time::time < endsAt_; }

void ParticleSystem::Play() {
    playing_ = true;
    ++playCount_;
}
void ParticleSystem::Stop() { playing_ = false; }

}  // namespace engine
