/*
 * Builds the level and progress texts from numbers and the caller's words.
 */
#include "kitchen/food_level.h"

#include "cafe/food_experience.h"

namespace kitchen {

std::string levelLabel(int level, const LevelWords& words) {
    return words.level + " " + std::to_string(level);
}

std::string progressLabel(int exp, const LevelWords& words) {
    const int level = cafe::foodLevelForExp(exp);
    // Returning here keeps the top level from looking up a next threshold.
    if (level >= cafe::kMaxFoodLevel) return words.max;
    return words.next + " " + std::to_string(exp) + "/" +
           std::to_string(cafe::kFoodLevelAt[level - 1]);
}

}  // namespace kitchen
