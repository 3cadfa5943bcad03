// The tutorial scene through its real file: the picture pages and their swipes, the first half
// from the welcome to Evan's conversation balloon, the second half from his payment to the café,
// the buttons that work only in one half, the words in both languages, and the hints beside what
// they are about on three phone shapes.
#include <gtest/gtest.h>

#include <map>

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
                "Welcome to MARUBEL!\nThat dark-haired girl is Ara. She has just started running "
                "it and needs your help!",
                "How about an espresso?\nMaking food or drinks costs coins and energy."},
          Words{0, "tutorial_1_id",
                "Selamat datang di MARUBEL!\nGadis berambut gelap itu Ara!\nDia baru aja "
                "buka kafe ini dan dia butuh bantuanmu!",
                "Coba buat espresso, yuk!\nMembuat makanan atau minuman butuh koin dan energi."}}) {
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
    EXPECT_EQ(text(host, "tutor8"), "Now tap the Guests button.");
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
    EXPECT_EQ(text(host, "tutor12"), "It looks like Evan has something to say. Tap the balloon!");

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

// Adds up, frame by frame, how long each of the twelve hints stays readable.
class HintClock {
  public:
    explicit HintClock(headless::Host& host) : host_(host) {}

    void run(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) {
            host_.frames(1);
            note();
        }
    }
    // A player who reads the hint for 2.5 s before doing what it says.
    void readThenTap(const std::string& target) {
        run(2.5);
        ASSERT_EQ(host_.tap(target), "") << target;
        note();
    }
    void runUntilScene(const std::string& scene) {
        for (int f = 0; f < 20 * 60 && host_.sceneName() != scene; ++f)
            run(1.0 / 60);
    }
    double secondsOf(int hint) { return seen_["tutor" + std::to_string(hint)]; }

  private:
    void note() {
        const auto frame = engine::layoutScene(host_.scene(), host_.game().viewport());
        for (int i = 1; i <= 12; ++i) {
            const std::string label = "tutor" + std::to_string(i);
            if (readable(frame, label)) seen_[label] += 1.0 / 60;
        }
    }
    headless::Host& host_;
    std::map<std::string, double> seen_;
};

// Every hint is on screen, uncovered, for at least 2 s before the scene changes, in both halves
// and both languages, for a player who reads each before doing what it says: the closing words
// ("Good luck!") among them, which once sat behind Evan's profile page until the café loaded.
TEST(TutorialHints, EveryHintStaysReadableForTwoSecondsBeforeTheSceneChanges) {
    for (const int lang : {1, 0}) {
        SCOPED_TRACE(lang == 1 ? "English" : "Indonesian");
        headless::Host first(options());
        chooseLanguage(first, lang);
        ASSERT_TRUE(first.start("tutorial"));
        HintClock a(first);
        ASSERT_EQ(first.tap("closetutorialbutton"), "");
        a.readThenTap("txt_container_1");
        a.run(5);  // the door opens and Evan walks to his seat
        a.readThenTap("btn_kitchen");
        a.readThenTap("btn_make_espresso");
        a.run(5);
        ASSERT_EQ(first.tap("btn_kitchen_exit"), "");
        a.run(7);  // the counter's hint, then his order
        a.readThenTap("order_baloon");
        a.run(5);
        a.readThenTap("order_baloon");
        a.runUntilScene("evanIntro");
        for (const int hint : {1, 2, 7, 3, 4, 12})
            EXPECT_GE(a.secondsOf(hint), 2.0) << "tutor" << hint;

        headless::Host second(options());
        chooseLanguage(second, lang);
        second.prefs().setString("progress", "conv");
        ASSERT_TRUE(second.start("tutorial"));
        HintClock b(second);
        b.run(3);
        b.readThenTap("order_baloon");  // the payment
        b.run(4);                       // Evan walks out
        b.readThenTap("btn_customer");
        b.readThenTap("btn_view_evan");
        b.runUntilScene("Level1");
        EXPECT_EQ(second.sceneName(), "Level1");
        for (const int hint : {5, 6, 8, 9, 10, 11})
            EXPECT_GE(b.secondsOf(hint), 2.0) << "tutor" << hint;
    }
}

TEST(TutorialHints, ATapOnTheClosingWordsLeadsToTheCafeAtOnce) {
    headless::Host host(options());
    host.prefs().setString("progress", "conv");
    ASSERT_TRUE(host.start("tutorial"));
    host.seconds(3);
    for (const char* step : {"order_baloon", "btn_customer", "btn_view_evan"}) {
        host.seconds(4.5);
        ASSERT_EQ(host.tap(step), "") << step;
    }
    EXPECT_NE(host.tap("txt_container_11"), "");  // not yet shown
    host.seconds(5.1);
    EXPECT_EQ(layerOf(host, "canvas_evan"), "Default");
    ASSERT_EQ(host.tap("txt_container_11"), "");
    host.frames(1);
    EXPECT_EQ(layerOf(host, "loadingcanvas"), "Convo");
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "Level1");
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
