// Draws what the engine laid out (a ScreenFrame in device pixels) onto an SDL renderer,
// scaled into the window with the phone's aspect kept (letterboxed).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "backend/texture_cache.h"
#include "engine/layout.h"

namespace backend {

// Maps device pixels to output pixels.
struct OutputMap {
    float scale = 1, offsetX = 0, offsetY = 0;
    SDL_FRect map(const engine::Rect& r) const {
        return {offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale};
    }
    engine::Vec2 toDevice(float x, float y) const {
        return {(x - offsetX) / scale, (y - offsetY) / scale};
    }
};

OutputMap letterbox(int outputW, int outputH, engine::Viewport device);

class Renderer {
  public:
    Renderer(SDL_Renderer* sdl, const std::string& resourceDir, engine::Log& log);
    void draw(const engine::ScreenFrame& frame, engine::Viewport device, const OutputMap& out);
    SDL_Renderer* sdl() const { return sdl_; }
    PictureCache& pictures() { return pictures_; }
    TextCache& texts() { return texts_; }

  private:
    void drawPicture(const engine::DrawItem& d, const OutputMap& out);
    void drawSliced(SDL_Texture* t, int tw, int th, const engine::DrawItem& d, const SDL_FRect& dst,
                    float border);
    void drawText(const engine::DrawItem& d, const OutputMap& out);
    void setClip(const engine::DrawItem& d, const OutputMap& out);
    SDL_Renderer* sdl_;
    PictureCache pictures_;
    TextCache texts_;
};

}  // namespace backend
