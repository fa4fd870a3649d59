// The yardstick of the page's benchmarks: a bare SDL2 page that draws one PNG, built with the
// same emscripten and the same SDL2 libraries as the game and served by the same server.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

static SDL_Window* window;
static SDL_Renderer* renderer;
static SDL_Texture* picture;
static int told;

static void drawPicture(void) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, NULL, NULL);
}

static void frame(void) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    drawPicture();
    SDL_RenderPresent(renderer);
    if (!told) {
        told = 1;
        EM_ASM({ window.dressupFirstFrame = performance.now(); });
    }
}

// Milliseconds per frame over `count` frames of this page drawn at w x h pixels (the canvas is
// made that size), each finished by the graphics device (one pixel read back) before the next:
// what one full-screen picture costs, for the game's drawn frames to be set against.
EMSCRIPTEN_KEEPALIVE double bare_time_draws(int count, int w, int h) {
    SDL_SetWindowSize(window, w, h);
    Uint32 pixel = 0;
    const SDL_Rect one = {0, 0, 1, 1};
    double start = 0.0;
    for (int i = -1; i < count; ++i) {
        // The first, untimed, makes the canvas's new buffers.
        if (i == 0) start = emscripten_get_now();
        drawPicture();
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    return (emscripten_get_now() - start) / count;
}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    renderer = SDL_CreateRenderer(window, -1, 0);
    picture = IMG_LoadTexture(renderer, "/picture.png");
    if (!window || !renderer || !picture) return 1;
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
