// The player's twenty levels: points needed to pass each, and where a total of points lands.
#pragma once

#include <array>

namespace cafe {

inline constexpr int kMaxPlayerLevel = 20;
inline constexpr std::array<int, kMaxPlayerLevel> kPointsToPass = {
    5, 12, 25, 34, 49, 75, 92, 110, 129, 149, 171, 195, 221, 249, 279, 312, 345, 380, 417, 456};

struct LevelProgress {
    int level = 1;      // 1 to 20
    int remaining = 0;  // points within the level
};

// Walks the table from level 1 with `total` points. A total beyond the whole table keeps
// `currentLevel` (20 by then) and what is left over.
LevelProgress levelForTotal(int total, int currentLevel);

}  // namespace cafe
