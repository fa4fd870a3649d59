// The baselines of the start and memory figures: a plain SDL2 program that opens the game's
// window, shows one frame and exits, built twice: with SDL2 alone, and with the libraries the
// game uses as well (SDL_image, SDL_ttf with the game's typeface, SDL_mixer with the sound
// device opened after the frame, as the game does). It prints "ready" once the frame is shown
// and then its memory ("memory <resident kB> <own kB>"). Nothing of the game is linked.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#ifdef BARE_WITH_LIBRARIES
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#endif

namespace {
long memoryKb(const char* field) {
    std::ifstream summary("/proc/self/smaps_rollup");
    const std::size_t length = std::strlen(field);
    for (std::string line; std::getline(summary, line);)
        if (line.compare(0, length, field) == 0) return std::atol(line.c_str() + length);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
#ifdef BARE_WITH_LIBRARIES
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) return 1;
    TTF_Font* font = argc > 1 ? TTF_OpenFont(argv[1], 40) : nullptr;
#else
    (void)argc;
    (void)argv;
#endif
    SDL_Window* window = SDL_CreateWindow("Dressup Studio", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 200, 60, 120, 255);
    SDL_RenderClear(renderer);
#ifdef BARE_WITH_LIBRARIES
    // One label, so that the typeface's code and glyphs are in use as in the game's first frame.
    if (font) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, "PLAY", SDL_Color{255, 255, 255, 255});
        SDL_Texture* label = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
        if (label) {
            SDL_Rect at{100, 100, text->w, text->h};
            SDL_RenderCopy(renderer, label, nullptr, &at);
        }
        if (text) SDL_FreeSurface(text);
    }
#endif
    SDL_RenderPresent(renderer);
    std::printf("ready\n");
    std::fflush(stdout);
#ifdef BARE_WITH_LIBRARIES
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024);
#endif
    // Events are handled for a moment, as a program that goes on would.
    for (int i = 0; i < 10; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_Delay(10);
    }
    std::printf("memory %ld %ld\n", memoryKb("Rss:"), memoryKb("Anonymous:"));
    std::fflush(stdout);
    SDL_Quit();
    return 0;
}
