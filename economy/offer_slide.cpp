#include "economy/offer_slide.h"

#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace economy {

void OfferSlide::attach(engine::Component& owner, engine::GameObject* button) {
    owner_ = &owner;
    button_ = button;
}

void OfferSlide::place(float inset) {
    inset_ = inset;
    if (button_ && button_->rect())
        button_->rect()->setInsetAndSizeFromParentEdge(engine::Edge::Right, inset, kWidth);
}

void OfferSlide::slideIn() {
    place(kHidden);
    step(kStep, kShown);
}

void OfferSlide::slideOut() {
    // Restarts from inset 0 whatever the current one, so a button at -100 jumps before it leaves.
    place(0);
    step(-kStep, kGone);
}

// One step each frame until the last inset is passed; a new slide replaces a running one.
void OfferSlide::step(float by, float last) {
    if (!owner_) return;
    if (running_) owner_->stopSequence(running_);
    running_ = owner_->nextFrame([this, by, last] {
        // Cleared first, so that step does not stop the sequence it is running in.
        running_ = 0;
        place(inset_ + by);
        const bool done = by > 0 ? inset_ >= last : inset_ <= last;
        if (!done) step(by, last);
    });
}

}  // namespace economy
