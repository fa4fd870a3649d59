#pragma once
// Sound. An audio source plays a named clip (a file of assets/sounds/ in the app); every
// play is recorded with the source's object path, so tests and the dump can check the order
// of sounds. AudioListener holds the global pause and master volume.
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() { NoUpdateCalls(); }
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1.0f;

    void Play();
    void PlayOneShot(const std::string& oneShotClip);
    void Stop();
    void Pause();
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }

    // Every play of this run: the source's object path, in order.
    static const std::vector<std::string>& Played();
    static void ClearPlayed();

    // The back-end's ear: told of every play and stop.
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void OnPlay(const AudioSource& source, const std::string& clip) = 0;
        virtual void OnStop(const AudioSource& source) = 0;
    };
    static void SetSink(Sink* sink);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
};

class AudioListener {
public:
    static inline bool pause = false;
    static inline float volume = 1.0f;
    static void Reset() {
        pause = false;
        volume = 1.0f;
    }
};

}  // namespace engine
