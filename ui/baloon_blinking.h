// Makes a picture blink from its creation on, every half second, until StopBlinking leaves it
// opaque.
#pragma once

#include "engine/component.h"

class baloonblinking : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void StartBlinking();
    void StopBlinking();

    engine::GameObject* image = nullptr;

  private:
    void blinkOnce();
};
