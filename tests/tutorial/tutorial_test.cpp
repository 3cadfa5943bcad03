// The tutorial scene through its real file: the picture pages and their swipes, the first half
// from the welcome to Evan's conversation balloon, the second half from his payment to the café,
// the buttons that work only in one half, the words in both languages, and the hints beside what
// they are about on three phone shapes.
#include <gtest/gtest.h>

#include "tests/tutorial/tutorial_support.h"

namespace {

using namespace tutorialtest;

float stripInset(headless::Host& host) {
    return host.object("tutorialpanel")->rect()->insetFromParentEdge(engine::Edge::Left);
}

void waitForStrip(headless::Host& host) {
    host.seconds(2);  // 1583 units at 32 a frame take under a second
}

TEST(TutorialPages, ThreeLeftSwipesStopAtTheLastPage) {
    headless::Host host(options());
    ASSERT_TRUE(host.start("tutorial"));
    EXPECT_EQ(stripInset(host), 0);
    EXPECT_TRUE(shown(host, "closetutorialbutton"));

    fingerSwipe(host, {800, 1000}, {-300, 0});
    EXPECT_FALSE(shown(host, "closetutorialbutton"));  // hidden while the strip moves
    fingerSwipe(host, {800, 1000}, {-300, 0});         // ignored: the strip still moves
    waitForStrip(host);
    EXPECT_EQ(stripInset(host), -1600);
    EXPECT_TRUE(shown(host, "closetutorialbutton"));

    fingerSwipe(host, {800, 1000}, {-300, 0});
    waitForStrip(host);
    EXPECT_EQ(stripInset(host), -3168);
    fingerSwipe(host, {800, 1000}, {-300, 0});  // past the last page
    waitForStrip(host);
    EXPECT_EQ(stripInset(host), -3168);

    fingerSwipe(host, {200, 1000}, {300, 0});  // and back one page
    waitForStrip(host);
    EXPECT_EQ(stripInset(host), -1568);
}

TEST(TutorialPages, SwipesThatDoNotTurnThePage) {
    struct Case {
        const char* what;
        engine::Vec2 by;
    };
    for (const Case& c :
         {Case{"vertical, 40 down and 10 across", {10, 40}},
          Case{"vertical, 40 up and 10 back", {-10, -40}}, Case{"under the threshold", {-20, 0}},
          Case{"to the right of the first page", {300, 0}}}) {
        SCOPED_TRACE(c.what);
        headless::Host host(options());
        ASSERT_TRUE(host.start("tutorial"));
        fingerSwipe(host, {540, 1000}, c.by, 1);
        waitForStrip(host);
        EXPECT_EQ(stripInset(host), 0);
        EXPECT_TRUE(shown(host, "closetutorialbutton"));
    }
}

TEST(TutorialPages, AScriptedSwipeTurnsThePageAndTheCloseButtonHidesThePages) {
    headless::Host host(options());
    ASSERT_TRUE(host.start("tutorial"));
    host.swipe(-400, 0);
    host.frames(1);
    waitForStrip(host);
    EXPECT_EQ(stripInset(host), -1600);
    ASSERT_EQ(host.tap("closetutorialbutton"), "");
    EXPECT_FALSE(shown(host, "tutorialCanvas"));
}

struct Words {
    int lang;
    const char* picture1;
    const char* welcome;
    const char* kitchen;
};

TEST(TutorialWords, HintsAndPagesInTheChosenLanguage) {
    for (const Words& w :
         {Words{1, "tutorial_1_en",
                "Welcome to MARUBEL!\nThat red haired girl is Ara.  She just started running it "
                "and needs your help!",
                "how about an espresso?\nmaking food / drink requires money and energy"},
          Words{0, "tutorial_1_id",
                "Selamat datang di MARUBEL!\nGadis berambut merah itu namanya Ara!\nDia baru aja "
                "buka kafe ini dan dia butuh bantuanmu!",
                "coba buat espresso?\nkamu butuh energi setiap membuat makanan atau minuman"}}) {
        headless::Host host(options());
        chooseLanguage(host, w.lang);
        ASSERT_TRUE(host.start("tutorial"));
        EXPECT_EQ(engine::pictureOf(*host.object("tutorial1")), w.picture1);
        EXPECT_EQ(text(host, "tutor1"), w.welcome);
        EXPECT_EQ(text(host, "tutor7"), w.kitchen);
        EXPECT_EQ(text(host, "tutor6"), text(host, "tutor11"));
    }
    // Without a settings file the tutorial speaks English.
    headless::Host host(options());
    ASSERT_TRUE(host.start("tutorial"));
    EXPECT_EQ(engine::pictureOf(*host.object("tutorial3")), "tutorial_3_en");
    EXPECT_EQ(text(host, "tutor8"), "Now click the customer button");
}

TEST(TutorialWords, TheIndonesianWelcomeHasThreeLines) {
    headless::Host host(options());
    chooseLanguage(host, 0);
    ASSERT_TRUE(host.start("tutorial"));
    const std::string welcome = text(host, "tutor1");
    EXPECT_EQ(std::count(welcome.begin(), welcome.end(), '\n'), 2);
}

class TutorialOnScreen : public testing::TestWithParam<Screen> {};

// The first half as a player plays it: pages, welcome, Evan's walk in, the espresso, the
// counter, his order, his meal and his wish to talk, which leaves for his introduction.
TEST_P(TutorialOnScreen, FirstHalfFromThePagesToEvansIntroduction) {
    headless::Host host(options(GetParam()));
    ASSERT_TRUE(host.start("tutorial"));
    host.frames(1);
    ASSERT_EQ(host.tap("closetutorialbutton"), "");
    EXPECT_TRUE(shown(host, "txt_container_1"));
    expectArrowAt(host, "txt_container_1", "ara_hp_3");
    EXPECT_NE(host.tap("btn_kitchen"), "");  // the blocker covers the bar
    ASSERT_EQ(host.tap("txt_container_1"), "");
    EXPECT_FALSE(shown(host, "txt_container_1"));

    host.seconds(0.9);  // the door opens (0.87 s), then Evan walks for 3.6 s
    EXPECT_EQ(host.object("door")->position(), (engine::Vec3{1.74f, 2.76f, 0}));
    host.seconds(4);
    EXPECT_FALSE(shown(host, "menu_blocker"));
    EXPECT_EQ(host.object("evan_e_f")->position(), (engine::Vec3{1.06f, 0.8f, 0}));
    EXPECT_TRUE(shown(host, "tch_kitchen"));
    expectHintBeside(host, "txt_container_2", "btn_kitchen");
    host.seconds(1.2);  // 5 s after it opened, the door closes again
    EXPECT_EQ(host.object("door")->position(), (engine::Vec3{2.57f, 2.5f, 0}));

    // The customer button does nothing in the first half.
    ASSERT_EQ(host.tap("btn_customer"), "");
    EXPECT_EQ(layerOf(host, "customercanvas"), "Default");

    ASSERT_EQ(host.tap("btn_kitchen"), "");
    EXPECT_EQ(layerOf(host, "tutorial_kitchen"), "Convo");
    EXPECT_FALSE(shown(host, "txt_container_2"));
    expectHintBeside(host, "espresso_hint", "btn_make_espresso");
    ASSERT_EQ(host.tap("btn_make_espresso"), "");
    EXPECT_FALSE(shown(host, "btn_make_espresso") || shown(host, "espresso_hint"));
    EXPECT_FALSE(shown(host, "btn_kitchen_exit"));
    host.seconds(5);
    EXPECT_EQ(text(host, "foodtxt1"), "2");
    EXPECT_EQ(text(host, "exptext"), "1/5 EXP");
    ASSERT_EQ(host.tap("btn_kitchen_exit"), "");
    EXPECT_EQ(layerOf(host, "tutorial_kitchen"), "Default");

    EXPECT_TRUE(shown(host, "txt3"));
    expectArrowAt(host, "txt3", "food1");
    host.seconds(6);
    EXPECT_FALSE(shown(host, "txt3"));
    host.seconds(1);
    expectHintBeside(host, "txt4", "order_baloon");
    expectArrowAt(host, "txt4", "order_baloon");
    ASSERT_EQ(host.tap("order_baloon"), "");
    EXPECT_EQ(text(host, "foodtxt1"), "1");
    EXPECT_FALSE(shown(host, "txt6"));  // the closing words belong to the second half
    host.seconds(5);
    EXPECT_EQ(engine::pictureOf(*host.object("order_picture")), "conv");
    expectHintBeside(host, "txt7", "order_baloon");
    EXPECT_EQ(text(host, "tutor12"), "It's looks like Evan has something to say, tap the baloon");

    ASSERT_EQ(host.tap("order_baloon"), "");
    EXPECT_EQ(host.prefs().getString("progress"), "conv");
    host.frames(1);
    EXPECT_EQ(layerOf(host, "loadingcanvas"), "Convo");
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "evanIntro");
}

// The second half: the tutorial loads again after the introduction and starts at the payment.
TEST_P(TutorialOnScreen, SecondHalfFromThePaymentToTheCafe) {
    headless::Host host(options(GetParam()));
    host.prefs().setString("progress", "conv");
    ASSERT_TRUE(host.start("tutorial"));
    EXPECT_FALSE(shown(host, "tutorialCanvas") || shown(host, "txt_container_1"));
    EXPECT_FALSE(shown(host, "menu_blocker") || shown(host, "evan_w_f"));
    EXPECT_EQ(host.object("evan_e_f")->position(), (engine::Vec3{1.06f, 0.8f, 0}));
    EXPECT_EQ(text(host, "uicoin"), "25");
    EXPECT_EQ(text(host, "exptext"), "1/5 EXP");

    // The kitchen button does nothing in the second half.
    ASSERT_EQ(host.tap("btn_kitchen"), "");
    EXPECT_EQ(layerOf(host, "tutorial_kitchen"), "Default");

    host.seconds(3);
    EXPECT_EQ(engine::pictureOf(*host.object("order_picture")), "coin");
    expectHintBeside(host, "txt5", "order_baloon");
    ASSERT_EQ(host.tap("order_baloon"), "");
    EXPECT_EQ(text(host, "uicoin"), "25");
    EXPECT_EQ(text(host, "exptext"), "2/5 EXP");
    EXPECT_TRUE(shown(host, "txt6"));
    expectArrowAt(host, "txt6", "door");
    host.seconds(4);  // Evan walks out
    EXPECT_FALSE(shown(host, "evan_out") || shown(host, "txt6"));
    EXPECT_TRUE(shown(host, "tch_customer"));
    expectHintBeside(host, "txt_container_8", "btn_customer");

    ASSERT_EQ(host.tap("btn_customer"), "");
    EXPECT_EQ(layerOf(host, "customercanvas"), "Convo");
    EXPECT_FALSE(shown(host, "txt_container_8") || shown(host, "tch_customer"));
    expectHintBeside(host, "txt_container_9", "btn_view_evan");

    ASSERT_EQ(host.tap("btn_view_evan"), "");
    EXPECT_EQ(layerOf(host, "canvas_evan"), "Convo");
    EXPECT_EQ(layerOf(host, "customercanvas"), "Default");
    expectHintBeside(host, "txt_container_10", "btn_close_canvas_evan");
    expectArrowAt(host, "txt_container_10", "evan_chapter_3_food", 80);
    host.seconds(5);
    EXPECT_FALSE(shown(host, "txt_container_10"));
    EXPECT_TRUE(shown(host, "txt_container_11"));
    host.seconds(5);
    host.frames(1);
    EXPECT_EQ(layerOf(host, "loadingcanvas"), "Convo");
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "Level1");
    EXPECT_TRUE(host.prefs().hasKey("progress"));  // only the button that leaves early clears it
}

INSTANTIATE_TEST_SUITE_P(Phones, TutorialOnScreen,
                         testing::Values(Screen{1080, 1920}, Screen{1080, 2340},
                                         Screen{720, 1280}));

TEST(TutorialLeaving, TheCafeButtonClearsThePreferencesAndLoadsTheCafe) {
    for (const bool secondHalf : {false, true}) {
        headless::Host host(options());
        if (secondHalf) host.prefs().setString("progress", "conv");
        host.prefs().setString("sysString", "1");
        ASSERT_TRUE(host.start("tutorial"));
        if (!secondHalf) {
            ASSERT_EQ(host.tap("closetutorialbutton"), "");
        }
        host.press("Main Camera", "startlevel1.gotoscene");
        EXPECT_TRUE(host.prefs().keys().empty());
        host.frames(1);
        EXPECT_EQ(layerOf(host, "canvas_loading"), "Convo");
        EXPECT_EQ(layerOf(host, "ara_hp_loading"), "Convo");
        host.seconds(1);
        EXPECT_EQ(host.sceneName(), "Level1");
    }
}

TEST(TutorialButtons, EveryButtonClicks) {
    headless::Host host(options());
    host.prefs().setString("progress", "conv");
    ASSERT_TRUE(host.start("tutorial"));
    for (const char* button : {"btn_kitchen", "btn_customer", "btn_close_customercanvas"})
        ASSERT_EQ(host.tap(button), "") << button;
    size_t clicks = 0;
    for (const auto& v : host.audio().voices)
        if (v.clip == "click") ++clicks;
    EXPECT_EQ(clicks, 3u);
}

}  // namespace
