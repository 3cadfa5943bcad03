// The window's last frame kept in a texture, so that the next frame redraws only where it
// differs. The two frames' items are matched in order; the places of the items that appeared,
// vanished, moved or changed (where they were and where they are) are the changed regions, and
// inside them the ground and every item that touches them are drawn again in order, clipped to
// them. Everything else keeps its pixels: the room and its furniture, an open panel over guests
// walking behind it, the HUD. The result has the same pixels as the frame drawn whole
// (tests/screen/kept_back_test.cpp compares them). The texture is made only when a second frame
// is drawn, so start-up, which draws one frame, holds none.
#pragma once

#include <SDL.h>

#include <vector>

#include "backend/renderer.h"
#include "engine/layout.h"

namespace backend {

class KeptBack {
  public:
    // Past this share of the screen changed, the frame is drawn whole.
    static constexpr float kMostChangedShare = 0.6f;

    explicit KeptBack(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~KeptBack();
    KeptBack(const KeptBack&) = delete;
    KeptBack& operator=(const KeptBack&) = delete;

    // Draws `frame` onto the renderer's output, from the kept frame where it can. Returns false
    // (drawing nothing) when the renderer cannot draw into textures. When nothing of it shows
    // (every change lies under something opaque that stayed), the output is left as it was and
    // `showsNothingNew()` is true: the window need not present it.
    bool draw(Renderer& renderer, const engine::ScreenFrame& frame, engine::Viewport device,
              const OutputMap& out);
    bool showsNothingNew() const { return nothingNew_; }
    // Puts the kept frame on the renderer's output (the window lost its pixels).
    void show();
    // How many items of the last frame kept their pixels (were not drawn again).
    size_t reused() const { return reused_; }
    // The share of the screen drawn again by the last frame (1: drawn whole).
    float redrawnShare() const { return redrawnShare_; }
    // Whether the window-sized texture is held now.
    bool holdsTexture() const { return screen_ != nullptr; }
    // Lets go of the texture and the kept frame; the next frame is drawn whole.
    void drop();

  private:
    bool fitOutput(int width, int height);
    void drawWhole(Renderer& renderer, const engine::ScreenFrame& frame, engine::Viewport device,
                   const OutputMap& out, std::vector<SDL_Rect>* bounds = nullptr,
                   std::vector<SDL_Rect>* covers = nullptr);
    void drawChanged(Renderer& renderer, const engine::ScreenFrame& frame, engine::Viewport device,
                     const OutputMap& out);
    SDL_Renderer* sdl_;
    SDL_Texture* screen_ = nullptr;  // the kept frame's pixels (once a second frame came)
    int width_ = 0, height_ = 0;
    bool drewBefore_ = false;             // a first frame went straight to the window
    bool haveFrame_ = false;              // `screen_` shows `kept_`
    std::vector<engine::DrawItem> kept_;  // the items of the kept frame
    std::vector<SDL_Rect> keptBounds_;    // where each of them drew, in output pixels
    std::vector<SDL_Rect> keptCovers_;    // where each of them hid what lay under it
    engine::Color background_;
    OutputMap map_;
    size_t reused_ = 0;
    float redrawnShare_ = 1;
    bool nothingNew_ = false;
};

}  // namespace backend
