/*
 * Turns a food's total experience into its level and into the texts of its two labels.
 */
#include "kitchen/food_level.h"

#include <array>

namespace kitchen {

namespace {

// Total experience at which levels 2 to 5 are reached.
constexpr std::array<int, 4> kLevelAt = {5, 12, 25, 34};

}  // namespace

// Counts the thresholds reached: 12 points pass 5 and 12, giving level 3.
int foodLevelForExp(int exp) {
    int level = 1;
    for (int at : kLevelAt)
        if (exp >= at) ++level;
    return level;
}

std::string levelLabel(int level, const LevelWords& words) {
    return words.level + " " + std::to_string(level);
}

std::string progressLabel(int exp, const LevelWords& words) {
    const int level = foodLevelForExp(exp);
    if (level >= kMaxFoodLevel) return words.max;
    // The return above keeps this index within the four thresholds; level 4 reads the last, 34.
    return words.next + " " + std::to_string(exp) + "/" + std::to_string(kLevelAt[level - 1]);
}

}  // namespace kitchen
