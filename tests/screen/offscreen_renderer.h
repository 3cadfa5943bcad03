// An SDL window and renderer under the offscreen video driver, for tests that draw without a
// display; both are destroyed with it.
#pragma once

#include <SDL.h>

#include <cstdlib>

class OffscreenRenderer {
  public:
    // `sdl()` is null when the window or its renderer cannot be made.
    OffscreenRenderer(int width, int height, Uint32 flags) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("t", 0, 0, width, height, 0);
        if (window_) sdl_ = SDL_CreateRenderer(window_, -1, flags);
    }
    ~OffscreenRenderer() {
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
    }
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};
