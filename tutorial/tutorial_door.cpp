/*
 * open() and close() only set a target; the fixed step does the moving and, on arrival, may send
 * Evan in.
 */
#include "tutorial/tutorial_door.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "floor/evan_go_in.h"

void tutorialDoor::readFields(engine::FieldReader& f) {
    f.field("closedPosition", closedPosition);
    f.field("openPosition", openPosition);
    f.object("evanwalk", evanwalk);
}

void tutorialDoor::onCreate() {
    gameObject().setPosition(closedPosition);
}

void tutorialDoor::open() {
    moveTo(openPosition);
    // Replaces the pending close, so opening again at 3 s shuts the door at 8 s instead of 5 s.
    stopSequence(closing_);
    closing_ = after(kOpenSeconds, [this] { close(); });
}

void tutorialDoor::close() {
    moveTo(closedPosition);
}

void tutorialDoor::moveTo(engine::Vec3 target) {
    target_ = target;
    moving_ = true;
}

void tutorialDoor::onFixedUpdate() {
    if (!moving_) return;
    gameObject().setPosition(
        engine::moveTowards(gameObject().position(), target_, kSpeed * kFixedStepTime));
    // Arrival is an exact comparison, so moveTowards must end on the target itself, not just near
    // it.
    if (gameObject().position() == target_) moveEnded();
}

void tutorialDoor::moveEnded() {
    moving_ = false;
    if (!evanwalk || !evanwalk->activeInHierarchy()) return;
    if (auto* walker = evanwalk->get<evanGoIn>()) walker->goin();
}

MARUBEL_COMPONENT(tutorialDoor, t.op("open", &tutorialDoor::open);
                  t.op("close", &tutorialDoor::close););
