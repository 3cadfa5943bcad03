// A bare SDL2 program that opens a window and draws one picture: the reference the game's
// start-up time and memory are compared with. Prints the same startup figure as the game.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "backend/app.h"

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "menu_bg.png";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                     960, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
    if (!w || !r) return 1;
    SDL_Surface* s = IMG_Load(picture);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
    SDL_RenderClear(r);
    if (t) SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    std::printf("startup: %.1f ms from process start to the first drawn frame\n",
                backend::secondsSinceProcessStart() * 1000);
    if (t) SDL_DestroyTexture(t);
    if (s) SDL_FreeSurface(s);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
