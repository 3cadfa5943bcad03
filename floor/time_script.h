// The time keeper: writes the present moment into "sysString" every second while its scene
// runs and once more when the game quits, so the café can tell at its next start how long the
// game was closed.
#pragma once

#include "engine/component.h"

class TimeScript : public engine::Component {
  public:
    void onCreate() override;
    void onQuit() override;

    float currCountdownValue = 0;  // 1 from creation on: the keeper's loop runs while it is above 0

  private:
    void tick();
};
