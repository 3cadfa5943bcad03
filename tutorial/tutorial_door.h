// The tutorial's door: `open()` slides it from its closed to its open place at one unit a
// second, one step per physics step, and 5 s after the opening began slides it back. Whenever
// a move ends on its end point while the walking Evan is shown, Evan starts to walk in.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class tutorialDoor : public engine::Component {
  public:
    static constexpr double kOpenSeconds = 5;
    static constexpr float kSpeed = 1;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onFixedUpdate() override;
    void open();
    void close();

    engine::Vec3 closedPosition{2.57f, 2.5f, 0};
    engine::Vec3 openPosition{1.74f, 2.76f, 0};
    engine::GameObject* evanwalk = nullptr;  // "evan_w_f", carrying evanGoIn

  private:
    void moveTo(engine::Vec3 target);
    void moveEnded();

    engine::Vec3 target_{};
    bool moving_ = false;
    engine::SequenceId closing_ = 0;
};
