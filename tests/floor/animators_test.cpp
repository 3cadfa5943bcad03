// The small animators: blinking pictures, the fade, a quarter turn, and fixed, paused or
// resumed sprite-animation speeds.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "tests/floor/small_scene_support.h"

namespace {

// Both the object and its Sprite must exist; neither lookup is checked.
float alphaOf(headless::Host& host, const char* name) {
    return host.object(name)->get<engine::Sprite>()->color.a;
}

TEST(Blinking, APictureSwapsOpaqueAndTransparentEveryHalfSecondUntilStopped) {
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("Animators"));
    EXPECT_EQ(alphaOf(host, "balloon"), 0);  // the first swap comes at creation
    // 29 frames and then one more pin the swap to exactly frame 30, half a second after creation.
    host.frames(29);
    EXPECT_EQ(alphaOf(host, "balloon"), 0);
    host.frames(1);
    EXPECT_EQ(alphaOf(host, "balloon"), 1);
    host.frames(30);
    EXPECT_EQ(alphaOf(host, "balloon"), 0);
    ASSERT_EQ(host.press("balloon", "baloonblinking.StopBlinking"), "");
    EXPECT_EQ(alphaOf(host, "balloon"), 1);  // stopped while transparent: left opaque
    // Four more swaps would fit into these two seconds. An even number would end on the same
    // picture, so this check relies on the stop having left it opaque.
    host.seconds(2);
    EXPECT_EQ(alphaOf(host, "balloon"), 1);
    // "tts" blinks for as long as it lives; it started transparent.
    EXPECT_EQ(alphaOf(host, "tts"), 1);
    host.frames(30);
    EXPECT_EQ(alphaOf(host, "tts"), 0);
}

TEST(Blinking, TheFadeTakesHalfASecondThenHidesItsOwnObject) {
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("Animators"));
    auto* group = host.object("canvas_bumper")->get<engine::CanvasGroup>();
    ASSERT_EQ(host.press("bumper_host", "BlinkingScript.FadeIn"), "");
    // 15 frames are 0.25 s, which holds 12 whole steps, each adding 1/25. After 30 frames all 25
    // steps are done and the alpha is exactly 1.
    host.frames(15);  // 12 fixed steps of 0.02 s
    EXPECT_NEAR(group->alpha, 12 / 25.0f, 1e-5);
    EXPECT_TRUE(host.object("bumper_host")->activeSelf());
    host.frames(15);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_FALSE(host.object("bumper_host")->activeSelf());
    EXPECT_EQ(host.log().count("done"), 1u);
    // The fade in has hidden this object, yet the press must still reach it and the fade out must
    // run to its end.
    ASSERT_EQ(host.press("bumper_host", "BlinkingScript.FadeOut"), "");
    host.frames(30);
    EXPECT_EQ(group->alpha, 0);
}

TEST(Animators, SpeedsRotationAndHiding) {
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("Animators"));
    // A whole second passes first, so a phase of 0 shows that the animation never moved.
    host.seconds(1);
    auto* still = host.object("still")->get<engine::SpriteAnimation>();
    EXPECT_EQ(still->speed, 0);
    EXPECT_EQ(still->phase, 0);  // held still from creation on
    auto* paused = host.object("paused")->get<engine::SpriteAnimation>();
    ASSERT_EQ(host.press("pauser", "AnimatorController.Pause"), "");
    EXPECT_EQ(paused->speed, 0);
    ASSERT_EQ(host.press("pauser", "AnimatorController.Resume"), "");
    EXPECT_EQ(paused->speed, 1);
    EXPECT_TRUE(host.log().contains("Resumed"));
    ASSERT_EQ(host.press("spinner", "rotatescript.RotateLeft"), "");
    // No frame runs between the press and this check, so the turn is applied at once and not
    // animated.
    EXPECT_EQ(host.object("spinner")->rotation(), -60);
    engine::GameObject* vanisher = host.object("vanisher");
    // Hidden by a scale of zero only: the object stays active and keeps its place, so it can still
    // be found by name.
    EXPECT_EQ(vanisher->localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(vanisher->activeSelf());
    EXPECT_EQ(vanisher->position(), (engine::Vec3{1, 1, 0}));
}

}  // namespace
