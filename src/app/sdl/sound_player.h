#pragma once
// The game's ear: plays what the audio sources play (assets/sounds/<clip>, app/sound_file) through
// SDL_mixer, keeps each source's volume and mute, and follows the global pause and master
// volume. A looping source (the music, a minute and more) streams from its file, so that it
// never sits decoded in memory. Without an audio device it stays silent and the game goes on
// as before. The device opens when asked (after the window's first frame): what was played
// before then starts once it is open.
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "app/sdl/mixer_library.h"
#include "platform/audio/audio.h"
#include "platform/engine/ref.h"

namespace app {

class SoundPlayer : public engine::AudioSource::Sink {
public:
    // With `openNow` false the device waits for Open.
    explicit SoundPlayer(std::string soundFolder, bool openNow = true);
    // The rate the device is asked for: the game's sounds are made at it (tools/gen_sounds.py).
    static constexpr int kMixRate = 22050;
    ~SoundPlayer() override;
    // Opens the audio device (once) and plays what was asked for before.
    void Open();
    bool opened() const { return tried_; }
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
    Mix_Music* Stream(const std::string& name);
    template <class Sound, class Load>
    Sound* Cached(std::unordered_map<std::string, Sound*>& cache, const std::string& name, Load load);
    void PlayStream(const engine::AudioSource& source, const std::string& clip);
    static bool SafeName(const std::string& name);

    struct Asked {
        engine::Ref<const engine::AudioSource> source;
        std::string clip;
    };

    std::string folder_;
    // SDL_mixer, once the device opens.
    const MixerLibrary* mix_ = nullptr;
    bool tried_ = false;
    bool open_ = false;
    std::vector<Asked> asked_;
    bool paused_ = false;
    std::unordered_map<std::string, Mix_Chunk*> clips_;
    std::unordered_map<std::string, Mix_Music*> streams_;
    std::vector<Voice> voices_;
    // The source whose loop streams now, if any: one at a time, as the mixer has one stream.
    engine::Ref<const engine::AudioSource> streaming_;
    // A loop asked for whose file is still on its way.
    Asked awaited_;
};

}  // namespace app
