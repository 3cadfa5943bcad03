// A door that opens when something touches it: on a contact it slides fast to its open point,
// stays open 3 s after it got there and then slides slowly back to its closed point.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class DoorScript : public engine::Component {
  public:
    void onCreate() override;
    void onUpdate() override;
    void onContact(engine::GameObject& other) override;

    float speed = 1;
    engine::Vec3 openPoint{1.72f, 2.8f, 0};
    engine::Vec3 closedPoint{2.57f, 2.5f, 0};
    engine::Vec3 target = closedPoint;

  private:
    engine::SequenceId closing_ = 0;  // the wait before closing, while one runs
};
