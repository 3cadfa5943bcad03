// How an offer button slides: it sits against the right edge of its parent, 391 wide, and its
// right inset moves one step each frame; an inset of -400 puts it beyond the edge, -100 shows
// it. The slide is a timed sequence of the offer that owns it.
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

namespace economy {

class OfferSlide {
  public:
    static constexpr float kWidth = 391;
    static constexpr float kHidden = -400;
    static constexpr float kShown = -100;
    static constexpr float kGone = -420;  // where a slide out ends
    static constexpr float kStep = 30;

    void attach(engine::Component& owner, engine::GameObject* button);
    void place(float inset);
    // -400 → -100 in steps of +30 (10 steps).
    void slideIn();
    // 0 → -420 in steps of -30 (14 steps).
    void slideOut();
    float inset() const { return inset_; }

  private:
    void step(float by, float last);
    engine::Component* owner_ = nullptr;
    engine::GameObject* button_ = nullptr;
    engine::SequenceId running_ = 0;
    float inset_ = kHidden;
};

}  // namespace economy
