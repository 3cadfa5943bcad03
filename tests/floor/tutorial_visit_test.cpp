// The tutorial's scripted visit: Evan orders the espresso, eats, offers his chapter, pays and
// walks out; the tutorial's own bar, coin label and counter follow.
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/widgets.h"
#include "headless/host.h"

namespace {

// Runs a fresh host on the tutorial scene for each test and drives the order script by pressing
// its methods by name and tapping its balloon. The one balloon asks for the food, the chapter and
// the coin in turn, and request() reads which from its picture. The steps build on each other, so
// the frames run between them are part of what is checked.
class TutorialVisit : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::HostOptions o;
        o.resourceDir = std::string(MARUBEL_TEST_DATA) + "/tutorial_loop";
        host = std::make_unique<headless::Host>(o);
        // A fatal assertion needs a void function, which SetUp is and a constructor is not; a
        // failed start here keeps the test body from running.
        ASSERT_TRUE(host->start());
    }
    bool shown(const std::string& name) { return host->object(name)->activeInHierarchy(); }
    std::string text(const std::string& name) {
        return host->object(name)->get<engine::Text>()->text;
    }
    std::string request() { return engine::pictureOf(*host->object("order_picture")); }
    std::unique_ptr<headless::Host> host;
};

TEST_F(TutorialVisit, EspressoThenChapterThenPayment) {
    EXPECT_FALSE(shown("order_baloon"));
    EXPECT_FALSE(shown("plate"));
    EXPECT_FALSE(shown("evan_out"));
    host->press("canvasorder", "orderScript.activateBaloon");
    // At 60 frames a second this stops one frame short of the delay, so the next single frame pins
    // it exactly.
    host->frames(59);
    EXPECT_FALSE(shown("order_baloon"));
    host->frames(1);  // one second after the kitchen closed
    EXPECT_TRUE(shown("order_baloon") && shown("hint4") && shown("touch"));
    EXPECT_EQ(request(), "espresso");

    ASSERT_EQ(host->tap("order_baloon"), "");
    EXPECT_FALSE(shown("order_baloon") || shown("hint4"));
    EXPECT_TRUE(shown("plate"));
    EXPECT_EQ(text("food_amount"), "1");
    EXPECT_EQ(host->object("evan_e_f")->get<engine::SpriteAnimation>()->speed, 0.5f);
    host->seconds(5);
    EXPECT_FALSE(shown("plate"));
    EXPECT_EQ(host->object("evan_e_f")->get<engine::SpriteAnimation>()->speed, 0.0f);
    EXPECT_EQ(request(), "conv");
    EXPECT_TRUE(shown("hint7"));

    // Moves on to payment without tapping the chapter balloon, since that tap would leave this
    // scene.
    host->press("canvasorder", "orderScript.activatePayBaloon");
    EXPECT_TRUE(host->log().contains("ACTIVATED PAY BALOON"));
    EXPECT_EQ(request(), "coin");
    ASSERT_EQ(host->tap("order_baloon"), "");
    EXPECT_EQ(text("uicoin"), "25");
    EXPECT_EQ(text("exp_text"), "1/5 EXP");
    EXPECT_FALSE(shown("evan_e_f"));
    EXPECT_TRUE(shown("evan_out"));
    host->seconds(4);  // the walk out takes 3.6 s
    EXPECT_EQ(host->object("evan_out")->position(), (engine::Vec3{4.07f, 2.51f, 0}));
}

TEST_F(TutorialVisit, ChapterBalloonLeavesForEvansIntroduction) {
    host->press("canvasorder", "orderScript.activateConvBaloon");
    ASSERT_EQ(host->tap("order_baloon"), "");
    // The progress is already stored at the tap, before the scene has changed.
    EXPECT_EQ(host->prefs().getString("progress"), "conv");
    host->seconds(1);
    EXPECT_EQ(host->sceneName(), "evanIntro");
}

}  // namespace
