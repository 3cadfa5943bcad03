// The contact door: a touch sends it fast to its open point; it stays open 3 s and then slides
// slowly back to its closed point.
#include <gtest/gtest.h>

#include "tests/floor/small_scene_support.h"

namespace {

using engine::Vec3;

constexpr Vec3 kOpen{1.72f, 2.8f, 0};
constexpr Vec3 kClosed{2.57f, 2.5f, 0};

TEST(ContactDoor, ATouchOpensItFastAndItClosesSlowlyThreeSecondsLater) {
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("ContactDoor"));
    engine::GameObject* door = host.object("door");
    host.object("visitor")->setPosition({2.57f, 2.2f, 0});
    host.frames(2);
    host.object("visitor")->setPosition({-2, -3, 0});
    const float open = (kOpen - kClosed).length();  // 0.9 units: 0.18 s at speed 5
    host.frames(4);  // touched at a fixed step of the first two frames: 5 units a second since
    EXPECT_NEAR((door->position() - kClosed).length(), 5 * 5.0f / 60, 5.0f / 60 + 1e-4);
    host.seconds(0.2);
    EXPECT_EQ(door->position(), kOpen);
    host.seconds(2.8);
    EXPECT_EQ(door->position(), kOpen);
    host.seconds(0.3);
    EXPECT_GT((door->position() - kOpen).length(), 0.0f);
    EXPECT_LT((door->position() - kOpen).length(), 0.3f * 1.0f);  // speed 1 on the way back
    host.seconds(open);
    EXPECT_EQ(door->position(), kClosed);
}

TEST(ContactDoor, ATouchWhileOpenKeepsItOpenThreeSecondsFromThen) {
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("ContactDoor"));
    engine::GameObject* door = host.object("door");
    engine::GameObject* visitor = host.object("visitor");
    auto touch = [&] {
        visitor->setPosition(door->position());
        host.frames(2);
        visitor->setPosition({-2, -3, 0});
        host.frames(2);
    };
    touch();
    host.seconds(2);
    ASSERT_EQ(door->position(), kOpen);
    touch();
    host.seconds(2.5);
    EXPECT_EQ(door->position(), kOpen);  // 4.5 s after the first touch, 2.6 s after the second
    host.seconds(0.6);
    EXPECT_NE(door->position(), kOpen);
}

}  // namespace
