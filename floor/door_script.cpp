#include "floor/door_script.h"

#include "engine/registry.h"

void DoorScript::onCreate() {
    speed = 1;
    target = closedPoint;
}

void DoorScript::onUpdate() {
    engine::GameObject& door = gameObject();
    door.setPosition(engine::moveTowards(door.position(), target, speed * kFrameTime));
    // One wait per stay at the open point, so a wait left over from an earlier stay can never
    // close the door on a later visitor.
    if (door.position() == openPoint && !closing_) {
        closing_ = after(3.0, [this] {
            closing_ = 0;
            speed = 1;
            target = closedPoint;
        });
    }
}

void DoorScript::onContact(engine::GameObject& other) {
    speed = 5;
    target = openPoint;
    // A touch while the door stands open starts its 3 s again.
    if (closing_) stopSequence(closing_);
    closing_ = 0;
}

MARUBEL_COMPONENT(DoorScript);
