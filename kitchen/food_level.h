// The kitchen list's level labels of a food (its level follows from its experience, the café
// model's: cafe/food_experience.h).
#pragma once

#include <string>

namespace kitchen {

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
