// The tutorial's leaving Evan: walks from his table out of the door, then the tutorial points
// the player to the customer panel.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class evanGoOut : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void goout();

    engine::Vec3 awal{4.07f, 2.51f, 0};   // the door
    engine::Vec3 akhir{0.73f, 1.16f, 0};  // by the table, where the walk out starts

  private:
    void arrive();
};
