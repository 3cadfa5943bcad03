// Measures every text of a laid-out screen as the window draws it, and names the ones a player
// cannot read comfortably:
// - line height: the font's line distance at the size drawn (after the renderer's
//   shrink-to-fit), mapped to the 1080×1920 reference canvas, at least 46;
// - contrast: the WCAG ratio of relative luminances between the text's drawn pixels and the
//   pixels drawn there without the text, taken over the glyphs' inner pixels; the figure is the
//   10th percentile (nine tenths of the glyphs stand out at least this much), at least 4.5;
// - its box: at its own size the text fits its box (the renderer did not have to shrink it),
//   and its glyphs neither touch nor leave the box (a side it is aligned to may be touched),
//   nor leave the screen;
// - what it is drawn on: every solid card, button, plate or picture of its panel drawn behind
//   the middle of its glyphs shows it whole, with a margin all round: the glyphs keep that
//   margin inside the picture and, on a framed (sliced) picture, off its frame (pixels darker
//   than the ground under the text by a contrast of 2:1 or more);
// - what lies beside it: nothing else of its panel drawn over those plates comes within the
//   margin of its glyphs (a price plate, a button, an icon, another text).
// An outline at least a tenth of the font size wide is as wide as the letters' strokes: it is
// the ground the glyphs are read on, so contrast is measured against it. A thinner outline is
// part of the lettering and gives no contrast of its own: contrast is measured against what
// lies behind the text.
// Texts that a player cannot see are left out, with the reason: faded out, covered by what
// is drawn in front (a panel over the bar), scrolled out of their list, or off the screen.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/renderer.h"
#include "engine/layout.h"

namespace backend {

struct TextReading {
    std::string path;  // object names from the root, joined by "/"
    std::string text;
    float fontSize = 0;    // the size asked for, in reference canvas units
    float drawnSize = 0;   // the size drawn, in reference canvas units
    float lineHeight = 0;  // reference canvas units
    float contrast = 0;    // 10th percentile over the glyphs' inner pixels
    bool outlineIsGround = false;
    engine::Rect box, ink;  // device pixels, y down
    std::vector<std::string> faults;
    std::string skipped;  // why it was not measured ("" when it was)
};

struct TextRules {
    float minLineHeight = 46;
    float minContrast = 4.5f;
    float outlineGroundShare = 0.1f;  // an outline this share of the font size is the ground
    float margin = 8;                 // reference canvas units kept clear around the glyphs
    float frameContrast = 2.0f;       // a plate's pixel this much darker than its ground is frame
};

class TextCheck {
  public:
    TextCheck(SDL_Renderer* sdl, Renderer& renderer, TextRules rules = {});
    // Every text of the frame (only those of objects under `under`, when given), front to back
    // as drawn.
    std::vector<TextReading> run(const engine::ScreenFrame& frame, engine::Viewport device,
                                 const engine::GameObject* under = nullptr);

  private:
    struct Pixels;
    struct Stroke {
        const engine::DrawItem* item;
        TextPart part;
    };
    Pixels paint(const SDL_Rect& region, const engine::ScreenFrame* ground,
                 const std::vector<Stroke>& strokes);
    TextReading read(const engine::ScreenFrame& frame, size_t index);
    // The pixels around a text's glyphs, each with its distance to the nearest glyph pixel;
    // in a scrolling list, only those inside the list's view (the rest is never seen).
    struct Surroundings {
        SDL_Rect region;
        std::vector<float> distance;
        float margin;
        std::optional<engine::Rect> clip;
        template <class F>
        void each(F f) const {
            for (int y = 0; y < region.h; ++y)
                for (int x = 0; x < region.w; ++x) {
                    const int px = region.x + x, py = region.y + y;
                    if (clip && !(px >= clip->x && px < clip->x + clip->w && py >= clip->y &&
                                  py < clip->y + clip->h))
                        continue;
                    f(px, py,
                      distance[static_cast<size_t>(y) * static_cast<size_t>(region.w) +
                               static_cast<size_t>(x)]);
                }
        }
    };
    engine::Rect areaOf(const engine::DrawItem& d);
    std::vector<float> glyphDistances(const engine::DrawItem& d, const SDL_Rect& region);
    void checkSurroundings(const engine::ScreenFrame& frame, size_t index, TextReading& r);
    bool checkPlate(const engine::DrawItem& plate, const Surroundings& around, TextReading& r);
    SDL_Renderer* sdl_;
    Renderer& renderer_;
    TextRules rules_;
    engine::Viewport device_{};
};

// One JSON line: the reading's figures and faults.
std::string readingJson(const TextReading& r);

}  // namespace backend
