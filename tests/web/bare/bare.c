// The yardstick of the page's benchmarks: a bare SDL2 page that draws one PNG, built with the
// same emscripten and the same SDL2 libraries as the game and served by the same server.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

static SDL_Renderer* renderer;
static SDL_Texture* picture;
static int told;

static void frame(void) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, NULL, NULL);
    SDL_RenderPresent(renderer);
    if (!told) {
        told = 1;
        EM_ASM({ window.dressupFirstFrame = performance.now(); });
    }
}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
    renderer = SDL_CreateRenderer(window, -1, 0);
    picture = IMG_LoadTexture(renderer, "/picture.png");
    if (!window || !renderer || !picture) return 1;
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
