// Where a total of experience points lands on the player's twenty levels.
#include <gtest/gtest.h>

#include "cafe/exp_table.h"

namespace {

TEST(PlayerLevels, TotalsLandOnTheirLevelAndProgress) {
    struct Case {
        // `remaining` is the points gained since the level began, not those still missing for the
        // next.
        int total, level, remaining;
    };
    // Neighbouring totals pin a threshold: 16 is 11 past level 2's start at 5, while 17 opens
    // level 3 with 0. Level 20 starts at 3249 and its remainder wraps after 456 points, so 3705
    // gives 0 and 3800 gives 95, still on level 20.
    for (const Case& c : std::vector<Case>{{0, 1, 0},
                                           {4, 1, 4},
                                           {5, 2, 0},
                                           {16, 2, 11},
                                           {17, 3, 0},
                                           {42, 4, 0},
                                           {76, 5, 0},
                                           {531, 10, 0},
                                           {3248, 19, 416},
                                           {3249, 20, 0},
                                           {3704, 20, 455},
                                           {3705, 20, 0},
                                           {3800, 20, 95}}) {
        cafe::LevelProgress p = cafe::levelForTotal(c.total, 20);
        // The streamed total tells which row failed, as the loop runs on after a mismatch.
        EXPECT_EQ(p.level, c.level) << c.total;
        EXPECT_EQ(p.remaining, c.remaining) << c.total;
    }
}

}  // namespace
