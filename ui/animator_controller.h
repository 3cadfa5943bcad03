// Pauses and resumes a sprite animation from the scene's buttons.
#pragma once

#include "engine/component.h"

class AnimatorController : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void Pause();
    void Resume();

    engine::GameObject* animator = nullptr;  // the object whose sprite animation is driven
};
