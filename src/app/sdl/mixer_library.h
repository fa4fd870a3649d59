#pragma once
// SDL_mixer's calls that the game's sound makes, loaded when the sound device opens (after the
// window's first frame is shown) rather than with the program: the library brings two dozen
// codec libraries with it, which would otherwise load before anything is on the screen. Where
// the program is linked with it (the page) the calls are simply its own.
#include <SDL_mixer.h>

namespace app {

#define DRESSUP_MIXER_CALLS(CALL)                                                                          \
    CALL(OpenAudio) CALL(CloseAudio) CALL(AllocateChannels) CALL(LoadWAV_RW) CALL(LoadMUS_RW) CALL(FreeChunk) \
    CALL(FreeMusic) CALL(PlayChannel) CALL(PlayMusic) CALL(HaltChannel) CALL(HaltMusic) CALL(Pause)          \
    CALL(PauseMusic) CALL(Resume) CALL(ResumeMusic) CALL(Volume) CALL(VolumeMusic) CALL(Playing)            \
    CALL(PlayingMusic)

struct MixerLibrary {
#define DRESSUP_MIXER_FIELD(name) decltype(&Mix_##name) name = nullptr;
    DRESSUP_MIXER_CALLS(DRESSUP_MIXER_FIELD)
#undef DRESSUP_MIXER_FIELD

    // Loaded on the first call, once a run; null, with SDL's error saying why, when the library
    // or one of its calls is not there.
    static const MixerLibrary* Load();
};

}  // namespace app
