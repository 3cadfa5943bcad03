// A bare SDL2 program that opens a window like the game's and shows one picture at the window's
// size: the floor the game's figures are compared with. The picture is scaled to the window once;
// each frame is one plain copy of it and the present, nothing else.
//   marubel_bare_sdl [PICTURE.png]              draws once, prints the startup figure, exits
//   marubel_bare_sdl PICTURE.png --seconds S    draws it 60 times a second for S seconds
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backend/process_clock.h"

namespace {

// The game's own window and renderer choice, so that both run under the same driver.
SDL_Renderer* openRenderer(SDL_Window* w) {
    SDL_Renderer* r = SDL_CreateRenderer(
        w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    return r ? r : SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// The picture scaled once to the renderer's output size.
SDL_Texture* windowSized(SDL_Renderer* r, const char* file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    if (picture && sized && SDL_SoftStretchLinear(picture, nullptr, sized, nullptr) == 0)
        t = SDL_CreateTextureFromSurface(r, sized);
    if (picture) SDL_FreeSurface(picture);
    if (sized) SDL_FreeSurface(sized);
    return t;
}

void drawPicture(SDL_Renderer* r, SDL_Texture* t) {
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
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                     960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? openRenderer(w) : nullptr;
    if (!w || !r) return 1;
    SDL_Texture* t = windowSized(r, picture);
    drawPicture(r, t);
    std::printf("startup: %.1f ms from process start to the first drawn frame\n",
                backend::secondsSinceProcessStart() * 1000);
    std::fflush(stdout);
    if (seconds > 0) drawFor(r, t, seconds);
    if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
