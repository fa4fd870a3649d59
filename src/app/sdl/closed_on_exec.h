#pragma once
// Files that SDL's readers keep open (the typefaces, a streamed music loop), opened
// close-on-exec: a program the game starts, such as the opener of addresses, inherits none
// of them. SDL's own file opening does not ask for that.
#include <SDL.h>
#include <SDL_ttf.h>

#include "app/sdl/mixer_library.h"

namespace app {

// Null, with SDL's error saying why, when the file cannot be opened.
SDL_RWops* OpenClosedOnExec(const char* path);

TTF_Font* OpenFontClosedOnExec(const char* path, int size, long index = 0);
Mix_Chunk* LoadClipClosedOnExec(const MixerLibrary& mixer, const char* path);
Mix_Music* LoadStreamClosedOnExec(const MixerLibrary& mixer, const char* path);

}  // namespace app
