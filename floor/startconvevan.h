// Leaves the tutorial's first half for Evan's introduction conversation, marking the tutorial's
// progress and keeping the loading panel in front while the conversation loads.
#pragma once

#include "engine/component.h"

class startconvevan : public engine::Component {
  public:
    void gotoscene();
};
