/*
 * Fills one table of function pointers with SDL_mixer's calls: looked up by name in the shared
 * library on desktop Linux, taken as plain linked addresses elsewhere. The header's macro list
 * drives both the table's fields and the lookups here, so a call added to that list is also
 * fetched here.
 */
#include "app/sdl/mixer_library.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
#define DRESSUP_MIXER_LOADED 1
#include <dlfcn.h>
#endif

namespace app {
namespace {
const MixerLibrary* load() {
    static MixerLibrary mixer;
#ifdef DRESSUP_MIXER_LOADED
    // Kept for the run, as a linked library is.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        SDL_SetError("cannot load SDL_mixer: %s", why ? why : "not found");
        return nullptr;
    }
// For OpenAudio this looks up "Mix_OpenAudio"; one missing name fails the whole load, so callers
// never get a half-filled table.
#define DRESSUP_MIXER_FIND(name)                                                      \
    mixer.name = reinterpret_cast<decltype(mixer.name)>(dlsym(library, "Mix_" #name)); \
    if (!mixer.name) {                                                                \
        SDL_SetError("SDL_mixer has no Mix_" #name);                                 \
        return nullptr;                                                               \
    }
    DRESSUP_MIXER_CALLS(DRESSUP_MIXER_FIND)
#undef DRESSUP_MIXER_FIND
#else
#define DRESSUP_MIXER_LINKED(name) mixer.name = &Mix_##name;
    DRESSUP_MIXER_CALLS(DRESSUP_MIXER_LINKED)
#undef DRESSUP_MIXER_LINKED
#endif
    return &mixer;
}
}  // namespace

const MixerLibrary* MixerLibrary::Load() {
    // A failure is remembered as well: later calls return the same null without trying again.
    static const MixerLibrary* const loaded = load();
    return loaded;
}

}  // namespace app
