#pragma once
// The game's ear: plays what the audio sources play (assets/sounds/<clip>.wav) through
// SDL_mixer, keeps each source's volume and mute, and follows the global pause and master
// volume. Without an audio device it stays silent and the game goes on as before.
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/ref.h"

namespace app {

class SoundPlayer : public engine::AudioSource::Sink {
public:
    explicit SoundPlayer(std::string soundFolder);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool audible() const { return open_; }
    void OnPlay(const engine::AudioSource& source, const std::string& clip) override;
    void OnStop(const engine::AudioSource& source) override;
    // Once a frame: volumes, mutes and the global pause; `held` while the game is held still
    // behind a full-screen advert.
    void Update(bool held);

private:
    struct Voice {
        engine::Ref<const engine::AudioSource> source;
        int channel = -1;
        bool owned = false;  // started by Play (stopped with the source), not a one-shot
    };
    Mix_Chunk* Clip(const std::string& name);

    std::string folder_;
    bool open_ = false;
    bool paused_ = false;
    std::unordered_map<std::string, Mix_Chunk*> clips_;
    std::vector<Voice> voices_;
};

}  // namespace app
