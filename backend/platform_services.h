// The services of the real device, for the desktop build.
#pragma once

#include <SDL.h>

#include "engine/services.h"

namespace backend {

class SdlBrowser : public engine::Browser {
  public:
    explicit SdlBrowser(engine::Log& log) : log_(log) {}
    void open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0)
            log_.line("Could not open " + url + ": " + SDL_GetError());
    }

  private:
    engine::Log& log_;
};

// The phone screen the window shows; keeping it awake keeps the desktop from blanking.
class WindowScreen : public engine::Screen {
  public:
    WindowScreen(int width, int height) : width_(width), height_(height) {}
    int widthPixels() const override { return width_; }
    int heightPixels() const override { return height_; }
    void setKeepAwake(bool on) override {
        keepAwake_ = on;
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    bool keepAwake() const override { return keepAwake_; }

  private:
    int width_, height_;
    bool keepAwake_ = false;
};

}  // namespace backend
