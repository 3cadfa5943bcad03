// The delivery courier through the real café: the walk in, the order it may take from the
// counter, the hand-over and the one pay per visit, the walk out, no second courier while one
// waits, the courier back at the counter after a restart, and its pay in the coin save at once.
#include <gtest/gtest.h>

#include "economy/deliveryscript.h"
#include "floor/sliding_script.h"
#include "tests/floor/visit_support.h"

namespace {

using namespace visittest;
using Visit = deliveryscript::Visit;

constexpr int kFramesPerSecond = 60;

deliveryscript& courierOf(headless::Host& h) {
    return *h.object("Main Camera")->get<deliveryscript>();
}

bool shown(headless::Host& h, const std::string& name) {
    return h.object(name)->activeSelf();
}

// What the courier's balloon shows, or "" while it is hidden.
std::string courierAsks(headless::Host& h) {
    engine::GameObject* balloon = h.object("baloondelivery");
    return balloon->activeSelf() ? engine::pictureOf(*balloon->child(0)) : "";
}

// Sends a courier unconditionally and runs until it stands at the counter; returns the frames
// the walk took.
int sendCourier(headless::Host& h) {
    EXPECT_EQ(h.press("Main Camera", "deliveryscript.startdeliveryNow", "0"), "");
    int frames = 0;
    while (courierOf(h).visit() == Visit::WalkingIn && frames < 10 * kFramesPerSecond) {
        h.frames(1);
        ++frames;
    }
    return frames;
}

void setPortions(headless::Host& h, int slot, int portions) {
    kitchentest::model(h).counter().setPortions(slot - 1, portions);
}

int savedCoins(headless::Host& h) {
    return cafetest::store(h).load<nrbf::SaveCoin>()->jumlahCoin;
}

int savedStatus(headless::Host& h) {
    return cafetest::store(h).load<nrbf::SaveDelivery>()->deliverystatus;
}

headless::Host& started(headless::Host& h) {
    EXPECT_TRUE(h.start("Level1"));
    stopArrivals(h);
    return h;
}

TEST(Courier, WalksInThroughTheDoorStandsAtTheCounterAndAsksTenSecondsLater) {
    headless::Host h(cafetest::options());
    started(h);
    cook(h, "espresso");
    EXPECT_FALSE(shown(h, "gojek_w_f"));
    EXPECT_FALSE(shown(h, "gojek_i_b"));
    EXPECT_EQ(h.press("Main Camera", "deliveryscript.startdeliveryNow", "0"), "");
    EXPECT_TRUE(shown(h, "gojek_w_f"));
    EXPECT_EQ(h.object("door")->get<SlidingScript>()->state(), SlidingScript::State::Opening);
    h.frames(2 * kFramesPerSecond);
    // 1.5 units per second, about 3 of them so far: the 2 down to the floor below the bar
    // tables (2.4, 1.4), which keeps the foods on the bar in sight, and 1 on toward the counter.
    const engine::Vec3 halfway = h.object("gojek_w_f")->position();
    EXPECT_LT(halfway.x, 1.6f);
    EXPECT_GT(halfway.x, 1.2f);
    EXPECT_LT(halfway.y, 1.4f);
    int frames = 2 * kFramesPerSecond;
    while (courierOf(h).visit() == Visit::WalkingIn)
        h.frames(1), ++frames;
    // 5.9 units at 1.5 units per second.
    EXPECT_NEAR(frames / 60.0, 3.93, 0.1);
    EXPECT_FALSE(shown(h, "gojek_w_f"));
    ASSERT_TRUE(shown(h, "gojek_i_f"));
    EXPECT_EQ(h.object("gojek_i_f")->position(), (engine::Vec3{-1.42f, 0.64f, 0}));
    EXPECT_EQ(h.object("gojek_i_f")->get<engine::SpriteAnimation>()->speed, 0.25f);
    EXPECT_EQ(savedStatus(h), 1);

    h.frames(10 * kFramesPerSecond - 2);
    EXPECT_EQ(courierAsks(h), "");
    h.frames(2);
    EXPECT_EQ(courierAsks(h), "espresso");
}

// The courier asks only for what the counter can spare beyond the seated customers' balloons.
TEST(Courier, TakesAFoodOnlyWhenTheCounterHasMoreThanTheBalloonsAskFor) {
    for (int portions : {2, 1}) {
        SCOPED_TRACE(portions);
        headless::Host h(cafetest::options());
        started(h);
        cook(h, "espresso");
        seat(h, kNpc, 0, 1);
        ASSERT_EQ(waitForRequest(h, 0), "espresso");
        setPortions(h, 1, portions);
        sendCourier(h);
        h.frames(10 * kFramesPerSecond + 30);
        EXPECT_EQ(courierAsks(h), portions == 2 ? "espresso" : "");
        if (portions == 1) {
            // It keeps waiting, and asks within a second of a spare portion being there.
            EXPECT_EQ(courierOf(h).visit(), Visit::Waiting);
            setPortions(h, 1, 2);
            h.frames(kFramesPerSecond);
            EXPECT_EQ(courierAsks(h), "espresso");
        }
    }
}

TEST(Courier, HandsOverShowsTheCoinTwoSecondsLaterPaysOnceAndWalksOut) {
    headless::Host h(cafetest::options());
    started(h);
    cook(h, "espresso");
    sendCourier(h);
    h.frames(10 * kFramesPerSecond);
    const std::string food = courierAsks(h);
    ASSERT_FALSE(food.empty());
    const int portions = std::stoi(text(h, "countFoodServe1"));
    const int before = kitchentest::coins(h);

    ASSERT_EQ(h.tap("baloondelivery"), "");
    EXPECT_EQ(text(h, "countFoodServe1"), std::to_string(portions - 1));
    EXPECT_EQ(courierAsks(h), "");
    // Nothing answers while the food is handed over: no second portion, no pay.
    EXPECT_EQ(h.press("Main Camera", "deliveryscript.setMoney"), "");
    EXPECT_EQ(text(h, "countFoodServe1"), std::to_string(portions - 1));
    h.frames(2 * kFramesPerSecond - 1);
    EXPECT_EQ(courierAsks(h), "");
    h.frames(1);
    ASSERT_EQ(courierAsks(h), "coin");

    ASSERT_EQ(h.tap("baloondelivery"), "");
    EXPECT_EQ(kitchentest::coins(h), before + price(food));
    EXPECT_EQ(savedCoins(h), before + price(food));
    EXPECT_EQ(savedStatus(h), 0);
    EXPECT_FALSE(shown(h, "gojek_i_f"));
    EXPECT_TRUE(shown(h, "gojek_w_b"));
    EXPECT_EQ(courierOf(h).visit(), Visit::WalkingOut);
    for (int i = 0; i < 3; ++i)
        h.press("Main Camera", "deliveryscript.setMoney");
    h.frames(5 * kFramesPerSecond);
    EXPECT_EQ(kitchentest::coins(h), before + price(food));
    EXPECT_EQ(courierOf(h).visit(), Visit::None);
    EXPECT_FALSE(shown(h, "gojek_w_b"));
    EXPECT_EQ(text(h, "countFoodServe1"), std::to_string(portions - 1));
}

TEST(Courier, NoSecondCourierWhileOneWaits) {
    headless::Host h(cafetest::options());
    started(h);
    sendCourier(h);
    for (int i = 0; i < 30; ++i) {
        h.press("Main Camera", "deliveryscript.startdelivery");
        h.press("Main Camera", "deliveryscript.startdeliveryNow", "0");
        EXPECT_FALSE(shown(h, "gojek_w_f"));
    }
    EXPECT_EQ(courierOf(h).visit(), Visit::Waiting);
    EXPECT_TRUE(shown(h, "gojek_i_f"));
}

// The food asked for left the counter before the tap (a customer took the last portion): the
// courier takes nothing and asks again for what the counter can spare.
TEST(Courier, AsksAgainWhenItsFoodLeftTheCounterBeforeTheTap) {
    headless::Host h(cafetest::options());
    started(h);
    cook(h, "espresso");
    sendCourier(h);
    h.frames(10 * kFramesPerSecond);
    ASSERT_EQ(courierAsks(h), "espresso");
    KitchenScript& kitchen = kitchentest::kitchenOf(h);
    while (kitchen.GetFood("espresso")) {
    }
    const int before = kitchentest::coins(h);
    ASSERT_EQ(h.tap("baloondelivery"), "");
    EXPECT_EQ(courierAsks(h), "");
    EXPECT_EQ(courierOf(h).visit(), Visit::Waiting);
    EXPECT_TRUE(shown(h, "gojek_i_f"));
    cook(h, "iced tea");
    h.frames(kFramesPerSecond);
    EXPECT_EQ(courierAsks(h), "iced tea");
    EXPECT_EQ(kitchentest::coins(h), before);
}

class CourierRestart : public kitchentest::CafeTest {};

TEST_F(CourierRestart, AWaitingCourierIsBackAtTheCounterAndAsksTenSecondsLater) {
    headless::Host& first = startCafe();
    stopArrivals(first);
    cook(first, "espresso");
    sendCourier(first);
    ASSERT_EQ(savedStatus(first), 1);

    headless::Host& again = startCafe(5);
    EXPECT_TRUE(shown(again, "gojek_i_f"));
    EXPECT_EQ(again.object("gojek_i_f")->position(), (engine::Vec3{-1.42f, 0.64f, 0}));
    EXPECT_FALSE(shown(again, "gojek_w_f"));
    again.frames(10 * kFramesPerSecond - 1);
    EXPECT_EQ(courierAsks(again), "");
    again.frames(1);
    EXPECT_EQ(courierAsks(again), "espresso");

    // The next attempt forgets the waiting courier: a restart after it brings none back.
    courierOf(again).startdelivery();
    EXPECT_EQ(savedStatus(again), 0);
    headless::Host& third = startCafe(5);
    EXPECT_FALSE(shown(third, "gojek_i_f"));
}

TEST_F(CourierRestart, ThePayIsInTheCoinSaveWhenTheGameIsKilledRightAfter) {
    headless::Host& first = startCafe();
    stopArrivals(first);
    cook(first, "espresso");
    sendCourier(first);
    first.frames(10 * kFramesPerSecond);
    ASSERT_EQ(first.tap("baloondelivery"), "");
    first.frames(2 * kFramesPerSecond);
    const int before = kitchentest::coins(first);
    ASSERT_EQ(first.tap("baloondelivery"), "");
    const int paid = before + price("espresso");
    // Killed: no quit notification, nothing written on the way out.
    host_.reset();
    headless::Host again(kitchentest::options(dataDir_));
    ASSERT_TRUE(again.start("Level1"));
    EXPECT_EQ(kitchentest::coins(again), paid);
}

}  // namespace
