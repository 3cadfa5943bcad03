// Time away: when the café opens again, the production queue finishes one waiting food per
// 15 s the game was closed (all of them after 99 s), and energy comes back one unit per whole
// minute (30 at most, which fills the bar at any level; a clock set back gives nothing).
#include <gtest/gtest.h>

#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;
using Counter = std::vector<std::string>;

constexpr int kCookFrames = 358;

class CatchUp : public CafeTest {
  protected:
    // Queues `n` espressos and closes the café `away` seconds before it opens again.
    headless::Host& reopenWithQueued(int n, double away) {
        headless::Host& first = startCafe();
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(request(first, "espresso"), "");
        first.frames(1);
        headless::Host& again = startCafe(away);
        EXPECT_TRUE(again.prefs().hasKey("sysString"));
        EXPECT_EQ(bar(again).queued().size(), static_cast<size_t>(n));
        return again;
    }
    static int espressoPortions(headless::Host& h) {
        const Counter c = counter(h);
        if (c.empty() || c[0].find(":cooking") != std::string::npos) return 0;
        return std::stoi(c[0].substr(c[0].find(':') + 1));
    }
};

TEST_F(CatchUp, TenMinutesAwayFinishesAllThreeQueuedFoodsAtOnce) {
    headless::Host& h = reopenWithQueued(3, 600);
    EXPECT_TRUE(h.log().contains("FAST QUEUE CREATED 3"));
    h.frames(2);
    EXPECT_EQ(espressoPortions(h), 2);
    h.frames(4);
    EXPECT_EQ(espressoPortions(h), 6);
    EXPECT_TRUE(bar(h).queued().empty());
    EXPECT_EQ(bar(h).fastqueue, 1);  // one credit left for later foods
}

TEST_F(CatchUp, FortySecondsAwayFinishesTheFirstAndTwoMoreThenCooksTheRest) {
    headless::Host& h = reopenWithQueued(5, 40);
    h.frames(6);
    EXPECT_EQ(espressoPortions(h), 6);
    EXPECT_EQ(bar(h).queued().size(), 2u);
    h.frames(kCookFrames - 1);
    EXPECT_EQ(espressoPortions(h), 6);
    h.frames(1);
    EXPECT_EQ(espressoPortions(h), 8);
    h.frames(kCookFrames);
    EXPECT_EQ(espressoPortions(h), 10);
}

TEST_F(CatchUp, ThirtySecondsAwayWithTwoQueuedFinishesBoth) {
    headless::Host& h = reopenWithQueued(2, 30);
    EXPECT_TRUE(h.log().contains("FAST QUEUE CREATED 2"));
    h.frames(4);
    EXPECT_EQ(espressoPortions(h), 4);
    EXPECT_TRUE(bar(h).queued().empty());
}

TEST_F(CatchUp, EnergyComesBackOneUnitPerWholeMinuteAway) {
    struct Case {
        double away;
        float expected;
    };
    for (const Case& c : {Case{5 * 60 + 59, 0.5f}, Case{10 * 60 + 59, 1.0f}, Case{2 * 3600, 1.0f},
                          Case{59, 0.0f}, Case{-600, 0.0f}}) {
        headless::Host& first = startCafe();
        ASSERT_EQ(first.press("staminaslider", "FillBarStamina.useStamina", "10,espresso"), "");
        ASSERT_EQ(energy(first).CurrentValue(), 0.0f);
        headless::Host& h = startCafe(c.away);
        EXPECT_FLOAT_EQ(energy(h).CurrentValue(), c.expected) << c.away;
        TearDown();
        SetUp();
    }
}

}  // namespace
