// The back of the picture that stands still (the room, the furniture, whatever lies behind
// the first thing that moved) kept drawn in a texture of the window's size. A frame whose
// front alone changed starts from a copy of it on the window and draws only the items after
// it; the result is the same pixels as drawing every item. The texture is made only once
// something has stood still for a frame, so a game that has drawn one frame holds none.
#pragma once

#include <SDL.h>

#include <vector>

#include "backend/renderer.h"
#include "engine/layout.h"

namespace backend {

class KeptBack {
  public:
    explicit KeptBack(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~KeptBack();
    KeptBack(const KeptBack&) = delete;
    KeptBack& operator=(const KeptBack&) = delete;

    // Draws `frame` onto the renderer's output. `previous` is the frame drawn before, or
    // null: the items both begin with are what stood still, and are kept for the next frame.
    // Returns false (drawing nothing) when the renderer cannot draw into textures.
    bool draw(Renderer& renderer, const engine::ScreenFrame& frame,
              const engine::ScreenFrame* previous, engine::Viewport device, const OutputMap& out);
    // How many items of the last frame came from the kept back.
    size_t reused() const { return reused_; }
    // Whether the window-sized texture is held now.
    bool holdsTexture() const { return back_ != nullptr; }
    // Lets go of the texture (before the renderer goes); the next kept back makes it again.
    void drop();

  private:
    bool fitOutput(int width, int height);
    bool keeps(const engine::ScreenFrame& frame, const OutputMap& out) const;
    bool keep(Renderer& renderer, const engine::ScreenFrame& frame, size_t count,
              engine::Viewport device, const OutputMap& out, int width, int height);
    SDL_Renderer* sdl_;
    SDL_Texture* back_ = nullptr;  // the kept items, drawn
    int width_ = 0, height_ = 0;
    std::vector<engine::DrawItem> kept_;  // the items drawn into `back_`
    engine::Color background_;
    OutputMap map_;
    size_t reused_ = 0;
};

}  // namespace backend
