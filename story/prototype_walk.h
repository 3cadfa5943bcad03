// The prototype scenes' one way of moving: straight towards a target at half a unit a second,
// advanced every frame by the frame's time; a target counts as reached when the position is
// exactly on it.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace prototype {

inline constexpr float kWalkSpeed = 0.5f;

// Moves the object one frame towards `target`; true when it stands on it.
bool stepTowards(engine::GameObject& walker, engine::Vec3 target);

}  // namespace prototype
