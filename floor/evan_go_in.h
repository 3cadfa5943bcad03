// The tutorial's walking Evan: walks from the door to his table, then sits down, the first-
// customer hint and a touch marker appear and the menu blocker goes.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class evanGoIn : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void goin();

    engine::Vec3 awal{4.07f, 2.51f, 0};         // start, at the door
    engine::Vec3 akhir{0.73f, 1.16f, 0};        // end of the walk
    engine::Vec3 sitposition{1.06f, 0.8f, 0};   // where the seated Evan is put
    engine::GameObject* evansit = nullptr;      // the seated Evan
    engine::GameObject* ordercanvas = nullptr;  // the order balloon panel
    engine::GameObject* door = nullptr;
    engine::GameObject* txt2 = nullptr;         // the first-customer hint box
    engine::GameObject* tchimg = nullptr;       // a touch marker
    engine::GameObject* menuBlocker = nullptr;  // lifted when Evan sits

  private:
    void arrive();
};
