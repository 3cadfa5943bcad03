// The small progress bar over Ara's head: it mirrors the production bar, and its background
// (the bar's frame, holding the bar) shows only while something is cooking (the bar is not at
// 0). It keeps the frame over its world anchor, Ara's figure, whatever the camera shows.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/widgets.h"

class arabar : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override { follow(); }
    void onUpdate() override { follow(); }

    engine::Slider* slider = nullptr;
    engine::GameObject* backgroundslider = nullptr;
    engine::GameObject* anchor = nullptr;
    engine::Vec2 offset{0, 0};  // world units from the anchor
    float currentValue = 0;

  private:
    void follow();
    void placeOverAnchor();
};
