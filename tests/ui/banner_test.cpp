// The message and unlock banners of the café: they slide in with a chime, stay four seconds,
// and banners asked for meanwhile follow in arrival order, those of the warm-up included.
#include <gtest/gtest.h>

#include "engine/game.h"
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

// A food level that unlocks another food asks for both banners in the same frame (espresso
// Lv. 3 and the americano): they take turns in the order they were asked for, each shown its
// full four seconds with its chime, never both at once over the café.
TEST(Banners, ALevelBannerAndAnUnlockBannerAskedTogetherTakeTurns) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    const int before = chimes(h);
    messageBanner(h).receiveNotification("FOOD LEVEL UP!", "ESPRESSO Lv. 3", "espresso");
    unlockBanner(h).receiveNotification("americano");
    ASSERT_EQ(unlockBanner(h).queued(), 1u);
    struct Moment {
        int frames;                    // after the level banner came in
        const char *message, *unlock;  // the banners' layers then
        int chimes;
    };
    const Moment moments[] = {{0, "Convo", "Default", 1},
                              {239, "Convo", "Default", 1},
                              {240, "Default", "Convo", 2},
                              {479, "Default", "Convo", 2},
                              {480, "Default", "Default", 2}};
    int at = 0;
    for (const Moment& m : moments) {
        h.frames(m.frames - at);
        at = m.frames;
        EXPECT_EQ(h.object("notifCanvas")->layer(), m.message) << "frame " << m.frames;
        EXPECT_EQ(h.object("unlockCanvas")->layer(), m.unlock) << "frame " << m.frames;
        EXPECT_EQ(chimes(h), before + m.chimes) << "frame " << m.frames;
    }
    EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), "americano");
}

// The unlock banner names the food it shows, in the player's language.
TEST(Banners, TheNewBannerNamesItsFoodInThePlayersLanguage) {
    struct Case {
        int lang;
        const char *food, *tag, *name;
    };
    for (const Case& c :
         {Case{1, "iced tea", "NEW!", "Black Tea"}, Case{0, "iced tea", "BARU!", "Teh Hitam"},
          Case{0, "french fries", "BARU!", "Kentang Goreng"}}) {
        headless::Host h(options());
        store(h).save(
            nrbf::MainSettingSave{.langSetting = c.lang, .soundSetting = 2, .bgmSetting = 2});
        ASSERT_TRUE(h.start("Level1"));
        h.seconds(2.5);
        unlockBanner(h).receiveNotification(c.food);
        EXPECT_EQ(h.object("unlockCanvas")->layer(), "Convo");
        EXPECT_EQ(text(h, "unlock_tag"), c.tag);
        EXPECT_EQ(text(h, "unlock_name"), c.name);
        EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), c.food);
    }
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

// Banners that arrive while the café is still warming up are kept, not lost behind the café,
// and follow one another in the order they were asked for once it ends.
TEST(Banners, BannersOfTheWarmUpAreShownInTurnWhenItEnds) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    messageBanner(h).receiveNotification("FOOD LEVEL UP!", "DONUT Lv. 2", "donut");
    unlockBanner(h).receiveNotification("pancake");
    unlockBanner(h).receiveNotification("samosa");
    h.frames(119);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Default");
    EXPECT_EQ(h.object("unlockCanvas")->layer(), "Default");
    EXPECT_EQ(chimes(h), 0);
    h.frames(1);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Convo");
    EXPECT_EQ(text(h, "notif_content"), "DONUT Lv. 2");
    EXPECT_EQ(h.object("unlockCanvas")->layer(), "Default");
    h.seconds(4);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Default");
    EXPECT_EQ(h.object("unlockCanvas")->layer(), "Convo");
    EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), "pancake");
    h.seconds(4);
    EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), "samosa");
    EXPECT_EQ(chimes(h), 3);
}

// The open kitchen holds the line, so no banner lands on its tabs or cooking queue: one showing
// when the kitchen opens goes back, keeps its turn and is shown its full four seconds, with its
// chime, once the kitchen closes; banners asked for meanwhile follow it.
TEST(Banners, WaitWhileTheKitchenIsOpenAndFollowInTurnWhenItCloses) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    messageBanner(h).receiveNotification("FOOD LEVEL UP!", "ESPRESSO Lv. 2", "espresso");
    h.seconds(1);
    ASSERT_EQ(h.tap("btn_kitchen"), "");
    unlockBanner(h).receiveNotification("americano");
    h.seconds(0.2);
    const int before = chimes(h);
    h.seconds(10);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Default");
    EXPECT_EQ(h.object("unlockCanvas")->layer(), "Default");
    EXPECT_EQ(messageBanner(h).queued(), 1u);
    EXPECT_EQ(chimes(h), before);

    ASSERT_EQ(h.tap("btn_close_kitchencanvas"), "");
    h.seconds(0.2);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Convo");
    EXPECT_EQ(text(h, "notif_content"), "ESPRESSO Lv. 2");
    EXPECT_EQ(chimes(h), before + 1);
    h.seconds(0.5);
    EXPECT_EQ(inset(h, "notifcanvaspanel"), 600);  // slid into its place
    h.seconds(3.2);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Convo");  // its full four seconds
    h.seconds(0.5);
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Default");
    EXPECT_EQ(h.object("unlockCanvas")->layer(), "Convo");
    EXPECT_EQ(chimes(h), before + 2);
}

// Every panel the café's bar opens holds the line the same way: a banner asked for while it is
// open waits behind it, and shows once it closes.
TEST(Banners, WaitWhileAnyPanelIsOpen) {
    struct Panel {
        const char *open, *close;
    };
    for (const Panel& panel :
         {Panel{"btn_upgrade", "btn_close_upgradecanvas"},
          Panel{"btn_customer", "btn_close_customercanvas"},
          Panel{"btn_shop", "btn_close_frontshop"}, Panel{"btn_options1", "btn_close_Options"},
          Panel{"btn_gallery", "btn_close_gallerycanvas"}}) {
        SCOPED_TRACE(panel.open);
        headless::Host h(options());
        ASSERT_TRUE(h.start("Level1"));
        h.seconds(2.5);
        ASSERT_EQ(h.tap(panel.open), "");
        h.seconds(0.5);
        unlockBanner(h).receiveNotification("americano");
        h.seconds(6);
        EXPECT_EQ(h.object("unlockCanvas")->layer(), "Default");
        EXPECT_EQ(unlockBanner(h).queued(), 1u);
        ASSERT_EQ(h.tap(panel.close), "");
        h.seconds(0.5);
        EXPECT_EQ(h.object("unlockCanvas")->layer(), "Convo");
        EXPECT_EQ(text(h, "unlock_name"), "Americano");
    }
}

}  // namespace

// Banners asked for in English and still waiting, or showing, when the player picks Indonesian
// in the options: each shows in Indonesian once its turn comes, and the one showing is re-worded.
TEST(Banners, ALanguageChosenWhileBannersWaitReWordsThem) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    for (int i = 0; i < 5; ++i)  // the player's level 2
        ASSERT_EQ(h.press("expslider", "FillBarExp.addExp"), "");
    ASSERT_EQ(h.press("unlockCanvas", "NotifUnlck.receiveNotification", "americano"), "");
    EXPECT_EQ(text(h, "notif_title"), "PLAYER LEVEL UP!");
    ASSERT_EQ(h.tap("btn_options1"), "");
    ASSERT_EQ(h.tap("btn_idn"), "");
    ASSERT_EQ(h.tap("btn_close_Options"), "");
    h.frames(10);
    // The banner sent back while the options were open shows again, in Indonesian.
    EXPECT_EQ(h.object("notifCanvas")->layer(), "Convo");
    EXPECT_EQ(text(h, "notif_title"), "LEVEL PEMAIN NAIK!");
    EXPECT_EQ(text(h, "notif_content"), "PEMAIN LV. 2");
    h.seconds(4.2);
    EXPECT_EQ(h.object("unlockCanvas")->layer(), "Convo");
    EXPECT_EQ(text(h, "unlock_tag"), "BARU!");
    // A switch back while it shows re-words it at once.
    h.press("Main Camera", "HalamanManager.selectLang", "1");
    h.press("Main Camera", "HalamanManager.CloseOption1");
    EXPECT_EQ(text(h, "unlock_tag"), "NEW!");
    EXPECT_EQ(text(h, "unlock_name"), "Americano");
}
