/*
 * Sets another object's sprite animation to speed 0 or 1, and changes nothing if the object or its
 * animation is missing.
 */
#include "ui/animator_controller.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"

void AnimatorController::readFields(engine::FieldReader& f) {
    f.object("animator", animator);
}

void AnimatorController::Pause() {
    if (auto* anim = animator ? animator->get<engine::SpriteAnimation>() : nullptr) anim->speed = 0;
}

void AnimatorController::Resume() {
    // Goes to 1, not to the speed before the pause: an animation that ran at 0.5 resumes at 1.
    if (auto* anim = animator ? animator->get<engine::SpriteAnimation>() : nullptr) anim->speed = 1;
    log().line("Resumed");
}

MARUBEL_COMPONENT(AnimatorController, t.op("Pause", &AnimatorController::Pause);
                  t.op("Resume", &AnimatorController::Resume););
