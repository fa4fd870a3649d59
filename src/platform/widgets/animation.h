#pragma once
// Animation controls. The game only starts named animations and sets their parameters; the
// components record what was asked so that tests can check it, and the back-end may show it.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    Animator() { NoUpdateCalls(); }
    float speed = 1.0f;
    void Play(const std::string& state);
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    // Everything asked of it, in order ("Play:Vs", "SetTrigger:Go", ...).
    const std::vector<std::string>& calls() const { return calls_; }
    const std::string& currentState() const { return state_; }

private:
    std::vector<std::string> calls_;
    std::map<std::string, float> parameters_;
    std::string state_;
};

// Plays one or more named clips of a simple animation.
class AnimationClipPlayer : public Behaviour {
public:
    AnimationClipPlayer() { NoUpdateCalls(); }
    std::string clip;
    float length = 1.0f;  // seconds of one play
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const;
    int playCount() const { return playCount_; }
    const std::string& lastPlayed() const { return last_; }

private:
    int playCount_ = 0;
    double endsAt_ = 0.0;
    std::string last_;
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() { NoUpdateCalls(); }
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    float duration = 1.5f;

private:
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace engine
