/*
 * Turns the level label's text into a level, and a level into the maximum that energy fractions
 * are scaled by.
 */
#include "economy/energy_levels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/registry.h"
#include "engine/scene.h"

namespace economy {

namespace {

constexpr std::array<float, 10> kLevelList = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28};

}  // namespace

float maxEnergyForLevel(int level) {
    // Clamping before the subtraction keeps the index in the table: level 0 gives index 0, level
    // 15 gives index 9.
    const int index = std::clamp(level, 1, static_cast<int>(kLevelList.size())) - 1;
    return kLevelList[index];
}

int readLevel(const engine::Text* levelLabel) {
    if (!levelLabel) return 1;
    // Text without a number and numbers below 1 both read as level 1.
    return std::max(1, engine::parseInt(levelLabel->text).value_or(1));
}

engine::Text* findLevelLabel(const engine::Component& from) {
    engine::GameObject* o = from.scene().findAny("lvlTxt");
    return o ? o->get<engine::Text>() : nullptr;
}

int wholeUnits(float fraction, float maximum) {
    return static_cast<int>(std::ceil(fraction * maximum - 1e-4f));
}

}  // namespace economy
