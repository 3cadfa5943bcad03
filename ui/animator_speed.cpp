/*
 * Copies the scene's speed to the sprite animation once, at creation; later changes to
 * desiredSpeed are not passed on.
 */
#include "ui/animator_speed.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"

void AnimatorSpeed::readFields(engine::FieldReader& f) {
    f.field("desiredSpeed", desiredSpeed);
}

void AnimatorSpeed::onCreate() {
    if (auto* anim = gameObject().get<engine::SpriteAnimation>()) anim->speed = desiredSpeed;
}

MARUBEL_COMPONENT(AnimatorSpeed);
