// Where everything of a scene lands on the screen: the ordered list of what to draw (the
// window draws it; the engine never touches pixels) and the tap areas in front-to-back order,
// which the window's taps and the scripted taps share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/math.h"
#include "engine/widgets.h"

namespace engine {

class Scene;

struct DrawItem {
    enum class Kind { Picture, Fill, Text };
    Kind kind = Kind::Fill;
    const GameObject* object = nullptr;
    std::string picture;
    // Device pixels, y down. A picture drawn at its own size has w = h = 0, its centre at
    // (x, y), and `pixelScale` device pixels per picture pixel.
    Rect rect;
    float pixelScale = 0;
    float rotation = 0;  // degrees, counter-clockwise on screen
    bool flipX = false;
    bool preserveAspect = false;
    Color color;
    int slice = 0;
    float sliceScale = 1;  // device pixels per picture pixel of the slice border
    std::string text;
    float fontPixels = 0;
    Text::Align align = Text::Align::Center;
    Text::VAlign valign = Text::VAlign::Middle;
    bool wrap = true;
    Color outlineColor;
    float outlinePixels = 0;
    std::optional<Rect> clip;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct TapArea {
    Rect rect;  // device pixels
    std::optional<Rect> clip;
    const GameObject* object = nullptr;   // what was hit
    const GameObject* handler = nullptr;  // the object whose button or tap target answers, or null
    bool contains(Vec2 p) const { return rect.contains(p) && (!clip || clip->contains(p)); }
};

struct ScreenFrame {
    Color background{0.16f, 0.11f, 0.09f, 1};
    std::vector<DrawItem> items;  // back to front
    std::vector<TapArea> taps;    // front to back
    // The same pixels: the window need not draw a frame that looks like the one it drew last.
    // Comparing the laid-out frames is the engine's cheap signal that something on screen
    // changed (an object moved or was shown, a widget's text, colour or picture changed, an
    // animation stepped) without each of them having to say so.
    bool looksLike(const ScreenFrame& o) const {
        return background == o.background && items == o.items;
    }
};

ScreenFrame layoutScene(const Scene& scene, Viewport viewport);

// What the hidden panels marked "preparedAhead" will draw once shown, as they stand now: the
// window makes their pictures and texts before they open.
ScreenFrame layoutAhead(const Scene& scene, Viewport viewport);

// The object's interface rectangle in canvas units (y up), or nothing for world objects.
std::optional<Rect> canvasRect(const GameObject& object, Viewport viewport);

// A tap at a device point, as the player's finger gives it: the front-most tap area there
// answers, if its object has a button or tap target. Returns the object that answered.
const GameObject* tapAt(Scene& scene, Viewport viewport, Vec2 point);

// Where a player would tap to press `object`, or the reason they cannot ("not visible",
// "covered by ...").
struct TapPoint {
    std::optional<Vec2> point;
    std::string problem;
};
TapPoint tapPointFor(const Scene& scene, Viewport viewport, const GameObject& object);

}  // namespace engine
