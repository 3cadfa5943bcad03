/*
 * Sets the canvas scale once at creation, leaving it alone when the screen reports no size.
 */
#include "menu/canvas_fit.h"

#include <algorithm>

#include "engine/registry.h"
#include "engine/widgets.h"

float CanvasFit::scaleFor(const engine::Screen& screen) {
    // The smaller ratio wins: 1080 × 2400 gives min(1, 1.25) = 1, so the extra height stays free.
    return std::min(static_cast<float>(screen.widthPixels()) / kReferenceWidth,
                    static_cast<float>(screen.heightPixels()) / kReferenceHeight);
}

void CanvasFit::onCreate() {
    auto* canvas = gameObject().get<engine::Canvas>();
    const auto& screen = services().screen;
    if (!canvas || screen.widthPixels() <= 0 || screen.heightPixels() <= 0) return;
    canvas->scaleFactor = scaleFor(screen);
}

MARUBEL_COMPONENT(CanvasFit);
