// The message and unlock banners of the café: they slide in with a chime, stay four seconds,
// and banners asked for meanwhile follow in arrival order, those of the warm-up included.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/layout.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

int chimes(headless::Host& h) {
    int n = 0;
    for (const auto& v : h.audio().voices)
        if (v.clip == "chime") ++n;
    return n;
}

float inset(headless::Host& h, const std::string& panel) {
    return h.object(panel)->rect()->insetFromParentEdge(engine::Edge::Left);
}

TEST(Banners, ThreeAskedTogetherFollowOneAnotherFourSecondsApart) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    const int before = chimes(h);
    NotifScript& banner = messageBanner(h);
    banner.receiveNotification("A", "first", "espresso");
    banner.receiveNotification("B", "second", "donut");
    banner.receiveNotification("C", "third", "none");
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Convo");
    EXPECT_EQ(text(h, "notif_title"), "A");
    EXPECT_EQ(chimes(h), before + 1);
    h.frames(19);
    EXPECT_LT(inset(h, "notifcanvaspanel"), 600);
    h.frames(1);
    EXPECT_EQ(inset(h, "notifcanvaspanel"), 600);  // 20 steps of 30

    h.frames(240 - 21);
    EXPECT_EQ(text(h, "notif_title"), "A");
    h.frames(1);
    EXPECT_EQ(text(h, "notif_title"), "B");
    EXPECT_EQ(engine::pictureOf(*h.object("notif_picture")), "donut");
    EXPECT_EQ(inset(h, "notifcanvaspanel"), 0);
    EXPECT_EQ(chimes(h), before + 2);
    h.seconds(4);
    EXPECT_EQ(text(h, "notif_content"), "third");
    EXPECT_EQ(engine::pictureOf(*h.object("notif_picture")), "donut");  // "none" keeps it
    EXPECT_EQ(chimes(h), before + 3);
    h.seconds(4);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Default");
    EXPECT_EQ(banner.timer, ui::Banner::Idle);
}

// A food level that unlocks another food shows both banners at once (espresso Lv. 3 and the
// americano); the unlock banner must not hide the level banner's lines.
TEST(Banners, ALevelBannerAndAnUnlockBannerShownTogetherDoNotOverlap) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(request(h, "espresso"), "");
    h.frames(21);  // the americano's unlock, a frame later, has slid in too
    ASSERT_EQ(h.object("notifCanvas")->layer(), "Convo");
    ASSERT_EQ(h.object("unlockCanvas")->layer(), "Convo");
    ASSERT_EQ(engine::pictureOf(*h.object("unlock_picture")), "americano");
    const engine::ScreenFrame frame = engine::layoutScene(h.scene(), h.game().viewport());
    auto drawnRect = [&](const std::string& name) {
        for (const engine::DrawItem& item : frame.items)
            if (item.object && item.object->name() == name) return item.rect;
        ADD_FAILURE() << name << " is not drawn";
        return engine::Rect{};
    };
    const engine::Rect message = drawnRect("notif_box"), unlock = drawnRect("unlock_box");
    const bool apart = message.y + message.h <= unlock.y || unlock.y + unlock.h <= message.y ||
                       message.x + message.w <= unlock.x || unlock.x + unlock.w <= message.x;
    EXPECT_TRUE(apart) << "message box y " << message.y << "+" << message.h << ", unlock box y "
                       << unlock.y << "+" << unlock.h;
}

TEST(Banners, NoneLeavesTheLabelsEmptyAndThePictureAsItWas) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    messageBanner(h).receiveNotification("T", "C", "samosa");
    h.seconds(4);
    messageBanner(h).receiveNotification("none", "none", "none");
    EXPECT_EQ(text(h, "notif_title"), "");
    EXPECT_EQ(text(h, "notif_content"), "");
    EXPECT_EQ(engine::pictureOf(*h.object("notif_picture")), "samosa");
}

// A banner that arrives while the café is still warming up is kept, not lost behind the café.
TEST(Banners, BannersOfTheWarmUpAreShownWhenItEnds) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    messageBanner(h).receiveNotification("FOOD LVL UP!", "DONUT Lv. 2", "donut");
    unlockBanner(h).receiveNotification("pancake");
    unlockBanner(h).receiveNotification("samosa");
    h.frames(119);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Default");
    EXPECT_EQ(h.object("unlockCanvas")->layer(), "Default");
    EXPECT_EQ(chimes(h), 0);
    h.frames(1);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Convo");
    EXPECT_EQ(text(h, "notif_content"), "DONUT Lv. 2");
    EXPECT_EQ(h.object("unlockCanvas")->layer(), "Convo");
    EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), "pancake");
    h.seconds(4);
    EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), "samosa");
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Default");
}

}  // namespace
