// The baseline of the window's CPU figures: a plain SDL2 loop that redraws one full-screen
// picture (the size of the game's canvas, scaled into the window as the game's backdrop is)
// and shows it, paced at 60 frames a second on its own clock, for the seconds given. At the
// end it prints "frames <shown> cpu <seconds of CPU of the whole process>".
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Dressup Studio", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A picture with something in every pixel: stripes and a gradient.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < picture->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x)
            row[x] = 0xFF000000u | static_cast<Uint32>((x * 255 / picture->w) << 16) |
                     static_cast<Uint32>((y * 255 / picture->h) << 8) | ((x / 40 + y / 40) % 2 ? 0xC0u : 0x40u);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    const double interval = 1.0 / 60.0;
    double next = 0.0;
    long frames = 0;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
        if (now >= seconds) break;
        if (now < next) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000.0));
            continue;
        }
        next = (next + interval < now) ? now + interval : next + interval;
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++frames;
    }
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("frames %ld cpu %.4f\n", frames, static_cast<double>(cpu.tv_sec) + cpu.tv_nsec * 1e-9);
    SDL_Quit();
    return 0;
}
