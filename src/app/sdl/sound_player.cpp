#include "app/sdl/sound_player.h"

#include "app/sdl/closed_on_exec.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/later_files.h"
#include "app/sound_file.h"
#include "platform/files/log.h"

namespace app {
namespace {
constexpr int kChannels = 24;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SoundPlayer::SoundPlayer(std::string soundFolder, bool openNow) : folder_(std::move(soundFolder)) {
    if (openNow) Open();
}

void SoundPlayer::Open() {
    if (tried_) return;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Info(std::string("No sound: ") + SDL_GetError());
        return;
    }
    mix_ = MixerLibrary::Load();
    if (!mix_) {
        engine::Log::Info(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device runs at the rate the game's sounds are made in (tools/gen_sounds.py: 16-bit
    // at 22,050 Hz), so a clip is only spread over two channels when it loads: resampled to
    // 44.1 kHz, each took several times its size while loading and four times it for good.
    if (mix_->OpenAudio(kMixRate, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Info(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    mix_->AllocateChannels(kChannels);
    // What was played while the device was closed, from sources still there.
    for (const Asked& a : std::exchange(asked_, {}))
        if (const engine::AudioSource* source = a.source.get()) OnPlay(*source, a.clip);
}

SoundPlayer::~SoundPlayer() {
    if (!open_) return;
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    for (auto& [name, chunk] : clips_)
        if (chunk) mix_->FreeChunk(chunk);
    for (auto& [name, music] : streams_)
        if (music) mix_->FreeMusic(music);
    mix_->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::SafeName(const std::string& name) {
    // Clip names are scene content: only plain names inside the sound folder.
    return !name.empty() && name.find("..") == std::string::npos && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// Loads a sound once, decoded or streamed by `load`; a missing one is remembered as absent,
// so it is warned about once. One still on its way (the page fetches it) is looked for again
// the next time.
template <class Sound, class Load>
Sound* SoundPlayer::Cached(std::unordered_map<std::string, Sound*>& cache, const std::string& name, Load load) {
    auto [it, added] = cache.try_emplace(name, nullptr);
    if (!added) return it->second;
    if (!SafeName(name)) {
        engine::Log::Warning("No sound '" + name + "' in " + folder_ + ": playing nothing");
        return nullptr;
    }
    const std::string file = SoundFile(folder_, name);
    it->second = load(file.c_str());
    if (!it->second && FileComing(file)) {
        cache.erase(it);
        return nullptr;
    }
    if (!it->second) engine::Log::Warning("No sound '" + name + "' in " + folder_ + ": playing nothing");
    return it->second;
}

Mix_Chunk* SoundPlayer::Clip(const std::string& name) {
    return Cached(clips_, name, [this](const char* file) { return LoadClipClosedOnExec(*mix_, file); });
}

Mix_Music* SoundPlayer::Stream(const std::string& name) {
    return Cached(streams_, name, [this](const char* file) { return LoadStreamClosedOnExec(*mix_, file); });
}

void SoundPlayer::PlayStream(const engine::AudioSource& source, const std::string& clip) {
    awaited_ = {};
    Mix_Music* music = Stream(clip);
    // A loop whose file is on its way starts once it is there.
    if (!music && SafeName(clip) && FileComing(SoundFile(folder_, clip))) awaited_ = {&source, clip};
    if (!music || mix_->PlayMusic(music, -1) != 0) return;
    streaming_ = &source;
    Update(paused_);
}

void SoundPlayer::OnPlay(const engine::AudioSource& source, const std::string& clip) {
    if (!tried_) {
        // A source's own clip started again replaces its earlier start.
        if (clip == source.clip) std::erase_if(asked_, [&](const Asked& a) { return a.source.get() == &source && a.clip == clip; });
        asked_.push_back({&source, clip});
        return;
    }
    if (!open_) return;
    const bool owned = clip == source.clip;
    if (owned) OnStop(source);
    if (owned && source.loop) return PlayStream(source, clip);
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) return;
    const int channel = mix_->PlayChannel(-1, chunk, owned && source.loop ? -1 : 0);
    if (channel < 0) return;
    // A channel taken over by a new sound no longer belongs to its old voice.
    std::erase_if(voices_, [&](const Voice& v) { return v.channel == channel; });
    voices_.push_back({&source, channel, owned});
    Update(paused_);
}

void SoundPlayer::OnStop(const engine::AudioSource& source) {
    if (!tried_) {
        std::erase_if(asked_, [&](const Asked& a) { return a.source.get() == &source && a.clip == source.clip; });
        return;
    }
    if (!open_) return;
    if (awaited_.source.get() == &source) awaited_ = {};
    if (streaming_.get() == &source) {
        mix_->HaltMusic();
        streaming_ = nullptr;
    }
    std::erase_if(voices_, [&](const Voice& v) {
        if (!v.owned || v.source.get() != &source) return false;
        mix_->HaltChannel(v.channel);
        return true;
    });
}

void SoundPlayer::Update(bool held) {
    if (!open_) return;
    if (awaited_.source && !FileComing(SoundFile(folder_, awaited_.clip))) {
        const Asked loop = std::exchange(awaited_, {});
        if (const engine::AudioSource* source = loop.source.get()) PlayStream(*source, loop.clip);
    }
    const bool pause = held || engine::AudioListener::pause;
    if (pause != paused_) {
        paused_ = pause;
        if (pause) {
            mix_->Pause(-1);
            mix_->PauseMusic();
        } else {
            mix_->Resume(-1);
            mix_->ResumeMusic();
        }
    }
    if (const engine::AudioSource* s = streaming_.get())
        mix_->VolumeMusic(mixVolume(s->mute ? 0.0f : s->volume * engine::AudioListener::volume));
    else if (mix_->PlayingMusic())
        mix_->HaltMusic();  // its source is gone with its scene
    std::erase_if(voices_, [this](const Voice& v) { return !mix_->Playing(v.channel); });
    for (Voice& v : voices_) {
        const engine::AudioSource* s = v.source.get();
        // A one-shot outlives its source at the volume it had.
        if (!s) continue;
        mix_->Volume(v.channel, mixVolume(s->mute ? 0.0f : s->volume * engine::AudioListener::volume));
    }
}

}  // namespace app
