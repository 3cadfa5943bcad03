// Keeps a tutorial hint next to the thing in the café it is about, whatever the phone's shape:
// the box stays centred across the screen at `offset` world units above (or below) the thing,
// and its arrow slides sideways to point straight at it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class HintAnchor : public engine::Component {
  public:
    static constexpr float kArrowMargin = 70;  // the arrow stays this far inside the box

    void readFields(engine::FieldReader& f) override;
    void onCreate() override { place(); }
    void onUpdate() override { place(); }

    engine::GameObject* anchor = nullptr;  // the world object pointed at
    engine::GameObject* arrow = nullptr;   // the box's arrow
    engine::GameObject* canvas = nullptr;  // the canvas holding the box
    engine::Vec2 offset{0, 1};             // from the thing to the box's centre, world units

  private:
    void place();
};
