// The café's sliding door ("door"): slide() opens it for someone coming or going and closes it
// again once nobody walks; slideLonger() waits longer before it first asks.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class SlidingScript : public engine::Component {
  public:
    enum class State { Idle, Opening, Closing };

    void onCreate() override;
    void onUpdate() override;
    void slide();
    void slideLonger();

    static constexpr engine::Vec3 kClosed{2.57f, 2.5f, 0};
    static constexpr engine::Vec3 kOpen{1.74f, 2.76f, 0};
    static constexpr float kSpeed = 2.5f;  // world units per second

    State state() const { return state_; }
    engine::GameObject* door = nullptr;  // its own object, which it slides
    int sound = 1;

  private:
    void open(double wait);
    void closingCheck(double wait);
    void playSlideSound();
    State state_ = State::Idle;
    engine::SequenceId check_ = 0;
};
