// Turns its own object a quarter turn clockwise on request, for the scene's animations.
#pragma once

#include "engine/component.h"

class rotatescript : public engine::Component {
  public:
    void RotateLeft();
};
