// Shows the game's version on its own label ("Version 1.0.0"), taken from the build, so the
// about panel never tells an old number.
#pragma once

#include "engine/component.h"

class VersionLabel : public engine::Component {
  public:
    void onCreate() override;
};
