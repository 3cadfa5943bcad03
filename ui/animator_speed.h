// Gives the sprite animation of its own object a fixed speed from creation on (0 holds it still).
#pragma once

#include "engine/component.h"

class AnimatorSpeed : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    float desiredSpeed = 1;
};
