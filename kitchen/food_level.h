// A food's level, 1 to 5, follows from its experience (one point per accepted cooking):
// 5, 12, 25 and 34 points reach levels 2, 3, 4 and 5.
#pragma once

#include <string>
#include <string_view>

namespace kitchen {

inline constexpr int kMaxFoodLevel = 5;

int foodLevelForExp(int exp);
// The words of a food's level labels (scene data): "Lv:", "Next Lv:" and "MAX LVL".
struct LevelWords {
    std::string level, next, max;
};

// "Lv: 3"
std::string levelLabel(int level, const LevelWords& words);
// "Next Lv: 7/12" (the total experience and the total that reaches the next level), or
// "MAX LVL" at level 5.
std::string progressLabel(int exp, const LevelWords& words);

}  // namespace kitchen
