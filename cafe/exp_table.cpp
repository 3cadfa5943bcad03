/*
 * Subtracts each level's cost in turn until the points run short: 20 points give level 3 with 3
 * left.
 */
#include "cafe/exp_table.h"

namespace cafe {

LevelProgress levelForTotal(int total, int currentLevel) {
    int remaining = total;
    for (int i = 1; i <= kMaxPlayerLevel; ++i) {
        if (remaining - kPointsToPass[i - 1] < 0) return {i, remaining};
        remaining -= kPointsToPass[i - 1];
    }
    return {currentLevel, remaining};
}

}  // namespace cafe
