// Leaves the tutorial's first half for Evan's introduction conversation, marking the tutorial's
// progress and keeping the loading panel in front while the conversation loads.
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/game.h"

class startconvevan : public engine::Component {
  public:
    void gotoscene();

  private:
    void keepLoadingInFront();
    std::shared_ptr<engine::AsyncLoad> load_;
};
