// Maximum energy by player level (10 at level 1, two more per level, 28 from level 10 on).
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace economy {

float maxEnergyForLevel(int level);
// The player's level, the café model's.
int playerLevel(const engine::Component& from);
// Whole energy units of a fraction of the maximum, rounded up. A hair of float noise above a
// whole number (0.5 - 2/14 of 14 units) does not count as one more unit.
int wholeUnits(float fraction, float maximum);

}  // namespace economy
