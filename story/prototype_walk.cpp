/*
 * Takes one frame's step, then compares without tolerance, which relies on moveTowards ending
 * exactly on the target rather than passing it.
 */
#include "story/prototype_walk.h"

#include "engine/game_object.h"

namespace prototype {

bool stepTowards(engine::GameObject& walker, engine::Vec3 target) {
    const float step = kWalkSpeed * static_cast<float>(engine::Component::kFrameTime);
    walker.setPosition(engine::moveTowards(walker.position(), target, step));
    return walker.position() == target;
}

}  // namespace prototype
