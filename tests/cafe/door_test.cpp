// The café's sliding door: it opens at 2.5 units per second, waits, asks the floor whether
// anyone still walks, and closes; opened again while closing, it turns back.
#include <gtest/gtest.h>

#include "floor/sliding_script.h"
#include "tests/cafe/cafe_test_support.h"

namespace {

using engine::Vec3;

constexpr Vec3 kClosed{2.57f, 2.5f, 0};
constexpr Vec3 kOpen{1.74f, 2.76f, 0};

float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

struct Door {
    explicit Door(headless::Host& host)
        : object(*host.object("door")), sliding(*object.get<SlidingScript>()) {}
    Vec3 at() const { return object.position(); }
    engine::GameObject& object;
    SlidingScript& sliding;
};

size_t slideSounds(headless::Host& host) {
    size_t n = 0;
    for (const auto& v : host.audio().voices)
        n += v.clip == "slide";
    return n;
}

TEST(Door, OpensAtItsSpeedWaitsAndClosesWhenNobodyWalks) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    Door door(host);
    ASSERT_EQ(door.at(), kClosed);
    host.press("door", "SlidingScript.slide");
    EXPECT_EQ(slideSounds(host), 1u);
    host.frames(12);
    EXPECT_NEAR(distance(door.at(), kClosed), 12 * 2.5f / 60, 1e-4);
    host.seconds(1);
    EXPECT_EQ(door.at(), kOpen);
    host.frames(47);
    EXPECT_EQ(door.at(), kOpen);
    EXPECT_EQ(slideSounds(host), 1u);
    host.frames(2);  // the 2 s wait is over: nobody walks, so it closes
    EXPECT_EQ(slideSounds(host), 2u);
    EXPECT_NEAR(distance(door.at(), kOpen), 2.5f / 60, 1e-4);
    host.seconds(0.5);
    EXPECT_EQ(door.at(), kClosed);
}

TEST(Door, StaysOpenWhileSomeoneWalksAndAsksAgainAfterTheSameWait) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    Door door(host);
    CharacterScript& floor = cafetest::floorOf(host);
    floor.charactergoingin = "evan_w_f";
    host.press("door", "SlidingScript.slideLonger");
    host.seconds(3.1);
    EXPECT_EQ(door.at(), kOpen);  // asked after 3 s: someone still walks in
    floor.charactergoingin = "none";
    floor.charsitL1 = {"npc_e_f"};  // and someone waits to walk out
    host.seconds(3);
    EXPECT_EQ(door.at(), kOpen);
    floor.charsitL1.clear();
    host.seconds(3);
    host.seconds(0.5);
    EXPECT_EQ(door.at(), kClosed);
}

TEST(Door, OpenedWhileClosingItTurnsBackAndWaitsAgain) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    Door door(host);
    host.press("door", "SlidingScript.slide");
    host.seconds(2.1);
    ASSERT_EQ(door.sliding.state(), SlidingScript::State::Closing);
    const float closedBy = distance(door.at(), kOpen);
    ASSERT_GT(closedBy, 0);
    host.press("door", "SlidingScript.slide");
    host.frames(1);
    EXPECT_LT(distance(door.at(), kOpen), closedBy);
    host.seconds(1.5);
    EXPECT_EQ(door.at(), kOpen);  // the new wait of 2 s is not over yet
    host.seconds(1);
    host.seconds(0.5);
    EXPECT_EQ(door.at(), kClosed);
}

}  // namespace
