// A stand-alone five-step demonstration bar for scene buttons, with no game state behind it.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class energyController : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void decreseValue();
    void increaseValue();

    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
};
