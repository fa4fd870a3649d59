/*
 * Turns a path into a read-only descriptor, that into a C stream and that into an SDL stream for
 * the font and mixer loaders. Each step takes over what the one before opened, or it is closed on
 * failure.
 */
#include "app/sdl/closed_on_exec.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

SDL_RWops* OpenClosedOnExec(const char* path) {
    const int handle = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (handle < 0) {
        SDL_SetError("Couldn't open %s: %s", path, std::strerror(errno));
        return nullptr;
    }
    FILE* file = ::fdopen(handle, "rb");
    if (file == nullptr) {
        // The error is taken down before the close, which may change errno.
        SDL_SetError("Couldn't open %s: %s", path, std::strerror(errno));
        ::close(handle);
        return nullptr;
    }
    // SDL_TRUE makes the stream close the file with itself.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (stream == nullptr) std::fclose(file);
    return stream;
}

TTF_Font* OpenFontClosedOnExec(const char* path, int size, long index) {
    SDL_RWops* stream = OpenClosedOnExec(path);
    // The 1 hands the stream over to the font.
    return stream ? TTF_OpenFontIndexRW(stream, 1, size, index) : nullptr;
}

Mix_Chunk* LoadClipClosedOnExec(const MixerLibrary& mixer, const char* path) {
    SDL_RWops* stream = OpenClosedOnExec(path);
    return stream ? mixer.LoadWAV_RW(stream, 1) : nullptr;
}

Mix_Music* LoadStreamClosedOnExec(const MixerLibrary& mixer, const char* path) {
    SDL_RWops* stream = OpenClosedOnExec(path);
    return stream ? mixer.LoadMUS_RW(stream, 1) : nullptr;
}

}  // namespace app
