// A straight walk (the tutorial walkers, the courier): from a to b at `speed` units per second in
// fixed steps. Each step moves the fraction t of the way on by speed / |a - b| × the fixed step
// time; the walker lands exactly on b with the step that passes it, and `arrived` runs once, one
// fixed step later.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/math.h"

namespace tutorialwalk {

// Moves the owner's own object; the walk is a timed sequence of the owner.
void walkStraight(engine::Component& owner, engine::Vec3 a, engine::Vec3 b, float speed,
                  std::function<void()> arrived);
// Moves another object of the scene, still as a timed sequence of the owner.
void walkStraight(engine::Component& owner, engine::GameObject& walker, engine::Vec3 a,
                  engine::Vec3 b, float speed, std::function<void()> arrived);

}  // namespace tutorialwalk
