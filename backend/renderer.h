// Draws what the engine laid out (a ScreenFrame in device pixels) onto an SDL renderer,
// scaled into the window with the phone's aspect kept (letterboxed).
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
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

// Which layers of a text to draw: all of it, only the glyphs (the outline left transparent,
// the text keeping its place), or only the outline. The text check draws the parts apart.
enum class TextPart { Whole, Glyphs, Outline };

// Where and how a text item lands in output pixels: its font size after the renderer's
// shrink-to-fit, the style, and the rectangle of its rendered texture.
struct TextPlacement {
    int nominalPixels = 0;  // the font size asked for, in output pixels
    int pixels = 0;         // the size drawn (smaller when the text did not fit its box)
    bool fits = true;       // whether the text, at the size drawn, fits its box
    TextStyle style;
    SDL_FRect box{};                 // the text's box
    SDL_FRect dst{};                 // the rendered texture, in output pixels
    SDL_Texture* texture = nullptr;  // the whole text's texture (null: nothing to draw)
};

// What an item puts on the output, in whole pixels: two items of equal form draw the same pixels
// (a guest that moved less than a pixel did not move on screen).
struct DrawnForm {
    engine::DrawItem::Kind kind = engine::DrawItem::Kind::Fill;
    std::string name;  // the picture or the text
    SDL_Rect at{};     // where the picture or the text's texture lands
    PictureSize size;
    float rotation = 0;
    SDL_Color colour{};
    decltype(TextStyle{}.key()) style{};
    SDL_FRect fill{};
    SDL_Rect clip{};
    bool operator==(const DrawnForm& o) const;
};

class Renderer {
  public:
    Renderer(SDL_Renderer* sdl, const std::string& resourceDir, engine::Log& log);
    void draw(const engine::ScreenFrame& frame, engine::Viewport device, const OutputMap& out);
    // The parts of `draw`: the ground (the letterbox and the scene's background), then each item
    // over what the target holds, inside its clip or the screen. `part` picks a text's layers.
    void drawGround(const engine::ScreenFrame& frame, engine::Viewport device,
                    const OutputMap& out);
    void drawItem(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out,
                  TextPart part = TextPart::Whole);
    // The placement of a text item, as `draw` would draw it.
    TextPlacement placeText(const engine::DrawItem& d, const OutputMap& out);
    // The output pixels an item may touch (empty when it draws nothing). `clipExact` says
    // whether drawing it clipped to a part of the screen gives the same pixels there as drawing
    // it whole (a turned picture is resampled as a whole, so it is not). `covers`, when given,
    // is where it draws opaque pixels only, hiding what lies under it (often empty).
    SDL_Rect bounds(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out,
                    bool* clipExact, SDL_Rect* covers = nullptr);
    DrawnForm formOf(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out);
    // Confines the ground and every item drawn from now on to `region` (null: the whole output).
    void setRegion(const SDL_Rect* region);
    // Makes the picture or text an item draws, at the size it is drawn, without drawing it.
    void prepare(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out);
    // Called once per drawn frame, after its last item.
    void endFrame();
    SDL_Renderer* sdl() const { return sdl_; }
    PictureCache& pictures() { return pictures_; }
    TextCache& texts() { return texts_; }

  private:
    void drawPicture(const engine::DrawItem& d, const OutputMap& out);
    bool placePicture(const engine::DrawItem& d, const OutputMap& out, SDL_Rect* to,
                      PictureSize* size);
    void drawText(const engine::DrawItem& d, const OutputMap& out, TextPart part);
    void setClip(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out);
    SDL_Rect screenRect(const engine::DrawItem* d, engine::Viewport device,
                        const OutputMap& out) const;
    bool outsideClip(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out);
    SDL_Renderer* sdl_;
    std::optional<SDL_Rect> region_;
    PictureCache pictures_;
    TextCache texts_;
};

}  // namespace backend
