// Fits a screen-space panel to the phone: one canvas unit is as many device pixels as keep the
// whole 1080 × 1920 reference layout on screen, so narrow, tall and wide phones all show it
// entire, at the largest size that fits.
#pragma once

#include "engine/component.h"

class CanvasFit : public engine::Component {
  public:
    void onCreate() override;
    // Device pixels per canvas unit on this screen.
    static float scaleFor(const engine::Screen& screen);

    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
};
