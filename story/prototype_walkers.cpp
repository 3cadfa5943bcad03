/*
 * Moves the prototype figures one step a frame with stepTowards and acts once a figure stands
 * exactly on a point. The points are read from scene data into public fields. Each onUpdate is a
 * small state machine: a flag or the position itself says which leg of the walk is on.
 */
#include "story/prototype_walkers.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "story/prototype_walk.h"

using prototype::stepTowards;

namespace {

// Facing the viewer again: no turn on the screen and none about the vertical axis.
void resetTurn(engine::GameObject& o) {
    o.setRotation(0);
    if (auto* sprite = o.get<engine::Sprite>()) sprite->flipX = false;
}

}  // namespace

void ScriptMomo::readFields(engine::FieldReader& f) {
    f.field("pointA", pointA);
    f.field("pointB", pointB);
    f.field("pointC", pointC);
}

void ScriptMomo::onCreate() {
    resetTurn(gameObject());
    target = pointA;
}

void ScriptMomo::onUpdate() {
    stepTowards(gameObject(), target);
    const engine::Vec3 at = gameObject().position();
    // This holds on every frame she stands on A, not just on arrival, so the speaker's scale and
    // the animation speed are written again each time.
    if (at == pointA) {
        if (engine::GameObject* speaker = named("speaker")) speaker->setLocalScale({1.5f, 1.5f, 1});
        if (auto* anim = gameObject().get<engine::SpriteAnimation>()) anim->speed = 0;
    } else if (at == pointB) {
        target = pointA;
        resetTurn(gameObject());
    } else if (at == pointC) {
        if (engine::GameObject* door = named("door")) door->setPosition({2.57f, 2.5f, 0});
    }
}

void ScriptAra::readFields(engine::FieldReader& f) {
    f.field("first", first);
    f.field("second", second);
}

void ScriptAra::onCreate() {
    face();
}

void ScriptAra::onUpdate() {
    if (stepTowards(gameObject(), towardsFirst_ ? first : second)) {
        // The step for this frame is already done, so walking back starts on the next frame; the
        // mirroring changes now.
        towardsFirst_ = !towardsFirst_;
        face();
    }
}

// Turned half round about the vertical axis (drawn mirrored) while she walks to the first point.
void ScriptAra::face() {
    if (auto* sprite = gameObject().get<engine::Sprite>()) sprite->flipX = towardsFirst_;
}

void ScriptDona::readFields(engine::FieldReader& f) {
    f.field("exitPoint", exitPoint);
}

void ScriptDona::onUpdate() {
    if (stepTowards(gameObject(), exitPoint)) gameObject().setActive(false);
}

void ScriptKireva1::readFields(engine::FieldReader& f) {
    f.field("firstPoint", firstPoint);
    f.field("seatPoint", seatPoint);
    f.object("seated", seated);
}

void ScriptKireva1::onUpdate() {
    // pastFirst_ never goes back to false, so the first point is passed once and the seat is the
    // target from then on.
    if (!pastFirst_) {
        pastFirst_ = stepTowards(gameObject(), firstPoint);
        return;
    }
    if (!stepTowards(gameObject(), seatPoint)) return;
    gameObject().setActive(false);
    // With no seated figure set, the walker just disappears.
    if (seated) seated->setActive(true);
}

MARUBEL_COMPONENT(ScriptMomo);
MARUBEL_COMPONENT(ScriptAra);
MARUBEL_COMPONENT(ScriptDona);
MARUBEL_COMPONENT(ScriptKireva1);
