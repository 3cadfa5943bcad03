#include "web/screen_shape.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace {
constexpr double kWidest = 3.0 / 4.0;      // a tablet held upright
constexpr double kNarrowest = 9.0 / 22.0;  // taller than any phone the game is made for
constexpr double kSideways = 9.0 / 16.0;   // the game shown on a screen wider than tall
}  // namespace

ScreenShape screenShapeFor(double cssWidth, double cssHeight, double pixelRatio) {
    const double ratio = pixelRatio > 0 ? pixelRatio : 1;
    const double w = std::max(1.0, cssWidth * ratio), h = std::max(1.0, cssHeight * ratio);
    double aspect = w / h;
    if (aspect > 1)
        aspect = kSideways;
    else
        aspect = std::clamp(aspect, kNarrowest, kWidest);
    // The largest screen of that shape inside the viewport.
    double sw = w, sh = w / aspect;
    if (sh > h) {
        sh = h;
        sw = h * aspect;
    }
    return {static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
}

}  // namespace web
