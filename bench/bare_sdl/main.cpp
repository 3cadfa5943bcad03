// A bare SDL2 program that opens a window like the game's and draws one picture: the floor
// the game's figures are compared with.
//   marubel_bare_sdl [PICTURE.png]              draws once, prints the startup figure, exits
//   marubel_bare_sdl PICTURE.png --seconds S    draws it 60 times a second for S seconds
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backend/app.h"

namespace {

// The game's own window and renderer choice, so that both run under the same driver.
SDL_Renderer* openRenderer(SDL_Window* w) {
    SDL_Renderer* r = SDL_CreateRenderer(
        w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    return r ? r : SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

void drawPicture(SDL_Renderer* r, SDL_Texture* t) {
    SDL_RenderClear(r);
    if (t) SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
}

// Sixty frames a second, each at its own moment, sleeping in between.
void drawFor(SDL_Renderer* r, SDL_Texture* t, double seconds) {
    const Uint64 perSecond = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto frames = static_cast<Uint64>(seconds * 60);
    for (Uint64 i = 1; i <= frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        drawPicture(r, t);
        const Uint64 due = start + i * perSecond / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / perSecond));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "menu_bg.png";
    const double seconds =
        argc > 3 && std::strcmp(argv[2], "--seconds") == 0 ? std::atof(argv[3]) : 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                     960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? openRenderer(w) : nullptr;
    if (!w || !r) return 1;
    SDL_Surface* s = IMG_Load(picture);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
    drawPicture(r, t);
    std::printf("startup: %.1f ms from process start to the first drawn frame\n",
                backend::secondsSinceProcessStart() * 1000);
    std::fflush(stdout);
    if (seconds > 0) drawFor(r, t, seconds);
    if (t) SDL_DestroyTexture(t);
    if (s) SDL_FreeSurface(s);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
