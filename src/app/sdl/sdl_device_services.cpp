/*
 * Checks an address before SDL gets it, reporting a refusal or failure in the result, and turns a
 * quit request into an event on SDL's queue instead of exiting directly.
 */
#include "app/sdl/sdl_device_services.h"

#include <SDL.h>

#include "app/openable_address.h"
#include "platform/files/log.h"

namespace app {

void SdlDeviceServices::OpenURL(const std::string& url) { Open(url); }

engine::OpenResult SdlDeviceServices::Open(const std::string& url) {
    if (!IsOpenableAddress(url)) return RefuseAddress(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("Cannot open " + url + ": " + SDL_GetError());
        return {false, "no browser or store answered"};
    }
    return {};
}

void SdlDeviceServices::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace app
