// Leaves the tutorial early for the café: the whole preference store is cleared ("progress"
// included) and the café loads behind the loading picture.
#pragma once

#include "engine/component.h"

class startlevel1 : public engine::Component {
  public:
    void gotoscene();
};
