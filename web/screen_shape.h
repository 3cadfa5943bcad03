// The phone screen the game is shown on in a browser, chosen from the page's viewport: the
// viewport itself when it is an upright screen the game adapts to (from 3:4 tablets to tall
// phones), else the nearest such shape centred in it; a phone turned sideways shows the upright
// 9:16 game. Sizes are in device pixels, so the game draws at the screen's own resolution.
#pragma once

namespace web {

struct ScreenShape {
    int width = 1080, height = 1920;  // the game's screen, in device pixels
};

// `cssWidth` × `cssHeight` is the viewport in CSS pixels, `pixelRatio` the device's pixels per
// CSS pixel.
ScreenShape screenShapeFor(double cssWidth, double cssHeight, double pixelRatio);

}  // namespace web
