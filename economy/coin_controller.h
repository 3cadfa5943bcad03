// The tutorial's coin label ("uicoin"): a display of its own that the scripted first payment
// sets to 25; no saved balance changes.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class coinController : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void increaseCoin();

    engine::Text* coin = nullptr;
};
