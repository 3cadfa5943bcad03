// The two offers through the real café: when the rush-hour card slides in by level, the slide's
// steps, the reward for each boundary of the draw with its coins saved at once, and the
// instant-finish card on a long queue from level 2, at most once in 300 s.
#include <gtest/gtest.h>

#include "economy/instantscriptscript.h"
#include "economy/rushhourscript.h"
#include "tests/floor/visit_support.h"

namespace {

using namespace visittest;

// Both offer cards are followed through one number, the negated right offset of a button: -400
// before the first slide, -100 when fully in and -420 after closing. A café is prepared by saving
// experience, starting the scene and stopping arrivals, and then simulated time or a direct press
// brings the card. Rewards are checked either by passing a chosen draw straight to the script or
// by watching the advertisement to its end.
float inset(headless::Host& h, const std::string& button) {
    return -h.object(button)->rect()->offsetMax.x;
}

// Neither pointer is checked, so the scene must be started first, and the reference is good only
// while that host and scene live.
rushhourscript& rushOf(headless::Host& h) {
    return *h.object("rush_hour")->get<rushhourscript>();
}

// total is experience points, not a level: the record says level 0 and the café works the level
// out, 5 points giving level 2 and 17 level 3. With 0 nothing is saved, which leaves a new game.
// The save has to come before start, which reads it.
headless::Host& startedAtLevel(headless::Host& h, int total) {
    if (total > 0) {
        EXPECT_TRUE(cafetest::store(h).save(
            nrbf::ExpSave{.level = 0, .exp = total, .maxExp = 0, .cvalue = 0}));
    }
    EXPECT_TRUE(h.start("Level1"));
    stopArrivals(h);
    return h;
}

TEST(RushHourOffer, SlidesInTenMinutesAfterTheCafeOpensAtLevelsOneAndTwoAndFourFromLevelThree) {
    struct Case {
        int total;  // experience points saved
        const char* level;
        double wait;
    };
    for (const Case& c : {Case{0, "1", 600}, Case{5, "2", 600}, Case{17, "3", 240}}) {
        SCOPED_TRACE(c.level);
        headless::Host h(cafetest::options());
        startedAtLevel(h, c.total);
        ASSERT_EQ(text(h, "lvlTxt"), c.level);
        EXPECT_EQ(inset(h, "btn_rush_hour"), -400);
        EXPECT_FALSE(h.object("rush_notice")->activeSelf());
        // Looks half a second before the wait ends and half a second after. With 600 that is 599.5
        // s, still out, and 600.5 s, fully in, so the slide must fit in the second half.
        h.seconds(c.wait - 0.5);
        EXPECT_EQ(inset(h, "btn_rush_hour"), -400);
        h.seconds(1);
        EXPECT_EQ(inset(h, "btn_rush_hour"), -100);
    }
}

TEST(RushHourOffer, SlidesInAndOutOneStepAFrameAndClosingStartsTheWaitAgain) {
    headless::Host h(cafetest::options());
    startedAtLevel(h, 17);
    // Calling callbox directly starts the slide without the 240 s wait.
    ASSERT_EQ(h.press("rush_hour", "rushhourscript.callbox"), "");
    std::vector<float> in;
    for (int i = 0; i < 12; ++i) {
        h.frames(1);
        in.push_back(inset(h, "btn_rush_hour"));
    }
    // Steps of 30 from -400 reach -100 on the tenth frame; the last two frames show that it stops
    // there.
    EXPECT_EQ(in, (std::vector<float>{-370, -340, -310, -280, -250, -220, -190, -160, -130, -100,
                                      -100, -100}));
    ASSERT_EQ(h.tap("btn_rush_hour_close"), "");
    std::vector<float> out;
    for (int i = 0; i < 15; ++i) {
        h.frames(1);
        out.push_back(inset(h, "btn_rush_hour"));
    }
    // The way out does not start from -100: its first frame reads -30, and thirteen frames later
    // it is at -420, 30 a frame on average.
    EXPECT_EQ(out.front(), -30);
    EXPECT_EQ(out[13], -420);
    EXPECT_EQ(out[14], -420);
    // The wait runs from the close. The 15 frames above took a quarter of a second, so this
    // reaches about 239.25 s, and the next 1.5 s pass 240 with room for the slide.
    h.seconds(240 - 1);
    EXPECT_EQ(inset(h, "btn_rush_hour"), -420);
    h.seconds(1.5);
    EXPECT_EQ(inset(h, "btn_rush_hour"), -100);
}

TEST(RushHourOffer, TheRewardAtEachBoundaryOfTheDrawWithBonusCoinsSavedAtOnce) {
    // Pairs on either side of each boundary, 35/36, 60/61 and 80/81, plus the ends 0 and 99.
    for (int r : {0, 35, 36, 60, 61, 80, 81, 99}) {
        SCOPED_TRACE(r);
        headless::Host h(cafetest::options());
        startedAtLevel(h, 0);
        const int before = kitchentest::coins(h);
        rushOf(h).reward(r);
        const int bonus = r <= 35 ? 0 : r <= 60 ? 300 : r <= 80 ? 500 : 700;
        EXPECT_EQ(kitchentest::coins(h), before + bonus);
        EXPECT_EQ(floorOf(h).rushhour, bonus == 0 ? 1 : 0);
        EXPECT_EQ(h.object("rush_notice")->activeSelf(), bonus == 0);
        EXPECT_EQ(text(h, "txtBonusCoin"), bonus == 0 ? "" : "COIN ++");
        if (bonus > 0) {
            // Read before any simulated time passes, so a save made on a later frame would fail
            // here.
            EXPECT_EQ(cafetest::store(h).load<nrbf::SaveCoin>()->jumlahCoin, before + bonus);
            h.seconds(5);
            EXPECT_EQ(text(h, "txtBonusCoin"), "");
        } else {
            h.seconds(15);
            EXPECT_FALSE(h.object("rush_notice")->activeSelf());
        }
    }
}

TEST(RushHourOffer, AWatchedVideoPaysTheRewardAndTheCardSlidesOut) {
    headless::Host h(cafetest::options());
    startedAtLevel(h, 17);
    h.seconds(1);
    ASSERT_EQ(h.press("rush_hour", "rushhourscript.callbox"), "");
    h.frames(12);
    const int before = kitchentest::coins(h);
    ASSERT_EQ(h.tap("btn_rush_hour_watch"), "");
    EXPECT_TRUE(h.ads().isShowing(engine::AdKind::Rewarded));
    // The extra half second covers the slide out, which takes 14 frames.
    h.seconds(engine::HouseAds::kRewardedSeconds + 0.5);
    EXPECT_EQ(inset(h, "btn_rush_hour"), -420);
    // The draw is not chosen here, so either outcome is accepted: more coins, or a rush hour
    // begun.
    EXPECT_TRUE(kitchentest::coins(h) > before || floorOf(h).rushhour == 1);
}

class BonusRestart : public kitchentest::CafeTest {};

TEST_F(BonusRestart, BonusCoinsAreKeptWhenTheGameIsKilledRightAfter) {
    headless::Host& first = startCafe();
    stopArrivals(first);
    const int before = kitchentest::coins(first);
    first.object("rush_hour")->get<rushhourscript>()->reward(81);
    host_.reset();  // killed: no quit notification
    // A second host on the same directory can know the coins only from what was already written to
    // disk.
    headless::Host again(kitchentest::options(dataDir_));
    ASSERT_TRUE(again.start("Level1"));
    EXPECT_EQ(kitchentest::coins(again), before + 700);
}

// Four espressos and three iced teas, taken in turn beginning with espresso.
void queueSeven(headless::Host& h) {
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(kitchentest::request(h, i % 2 ? "iced tea" : "espresso"), "");
}

TEST(InstantFinishOffer, NotAtLevelOneNorAgainWithinFiveMinutesButThenFromLevelTwo) {
    headless::Host h(cafetest::options());
    startedAtLevel(h, 0);
    queueSeven(h);
    h.frames(12);
    EXPECT_TRUE(h.log().contains("FASTFOOD 0"));
    EXPECT_EQ(inset(h, "btninstantfinish"), -400);
    auto& offer = *h.object("instantfinish")->get<instantscriptscript>();
    // The long queue starts the pause even at level one, where no card appears, so reaching level
    // 2 a minute later still brings none.
    EXPECT_EQ(offer.dealay, 1);

    kitchentest::reachLevel(h, 2);
    h.seconds(60);
    queueSeven(h);
    h.frames(12);
    EXPECT_EQ(inset(h, "btninstantfinish"), -400);

    // 60 s have already passed, so 240 more complete the 300 counted from the first queue.
    h.seconds(300 - 60);
    EXPECT_EQ(offer.dealay, 0);
    kitchentest::reachLevel(h, 2);
    queueSeven(h);
    h.frames(12);
    EXPECT_EQ(inset(h, "btninstantfinish"), -100);
    ASSERT_EQ(h.tap("btninstantfinish_close"), "");
    h.frames(15);
    EXPECT_EQ(inset(h, "btninstantfinish"), -420);
}

}  // namespace
