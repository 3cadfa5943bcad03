/*
 * Turns the player's level into an energy maximum and a bar fraction into whole units.
 */
#include "economy/energy_levels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cafe/model_of.h"

namespace economy {

namespace {

constexpr std::array<float, 10> kLevelList = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28};

}  // namespace

float maxEnergyForLevel(int level) {
    // Levels outside the table take its nearest end: 0 gives 10 and 15 gives 28.
    const int index = std::clamp(level, 1, static_cast<int>(kLevelList.size())) - 1;
    return kLevelList[index];
}

int playerLevel(const engine::Component& from) {
    return cafe::modelOf(from).experience().level();
}

int wholeUnits(float fraction, float maximum) {
    return static_cast<int>(std::ceil(fraction * maximum - 1e-4f));
}

}  // namespace economy
