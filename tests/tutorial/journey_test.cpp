// A new player's first run through the real scenes, in both languages: the menu, the first
// language, Ara's introduction, the tutorial's first half, Evan's introduction, the second half
// and the café, with a loading picture in front at every change of scene; and a returning
// player, whom Play takes straight to the café.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/tutorial/tutorial_support.h"

namespace {

using namespace tutorialtest;

// Whichever loading picture the scene raises while the next one loads.
bool loadingInFront(headless::Host& host) {
    return layerOf(host, "canvas_loading") == "Convo" || layerOf(host, "loadingcanvas") == "Convo";
}

// Runs frames until the scene changes, checking that the loading picture stays in front.
std::string nextScene(headless::Host& host, int limit = 120) {
    const std::string from = host.sceneName();
    for (int n = 0; n < limit && host.sceneName() == from; ++n) {
        EXPECT_TRUE(loadingInFront(host)) << "leaving " << from;
        host.frames(1);
    }
    return host.sceneName();
}

// Reads a conversation to its end as a player does, tap after tap, and leaves by its exit
// button (a stand-in scene has a single button that leads on).
void readConversation(headless::Host& host) {
    if (host.object("btn_next")) {
        ASSERT_EQ(host.tap("btn_next"), "");
        return;
    }
    for (int taps = 0; taps < 80 && shown(host, "chatblocker"); ++taps) {
        ASSERT_EQ(host.tap("chatblocker"), "");
        host.seconds(0.6);
    }
    ASSERT_EQ(host.tap("btnexit"), "");
}

struct Language {
    const char* button;
    int lang;
    const char* welcome;
};

void playFirstRun(headless::Host& host, const Language& l) {
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(host.tap("btn_play"), "");
    ASSERT_EQ(host.tap(l.button), "");
    ASSERT_EQ(host.tap("btn_firstlang_play"), "");
    ASSERT_EQ(nextScene(host), "araIntroduced");
    readConversation(host);
    ASSERT_EQ(nextScene(host), "tutorial");

    // The first half, in the chosen language.
    EXPECT_TRUE(shown(host, "tutorialCanvas"));
    EXPECT_EQ(text(host, "tutor1"), l.welcome);
    EXPECT_EQ(engine::pictureOf(*host.object("tutorial2")),
              std::string("tutorial_2_") + (l.lang == 1 ? "en" : "id"));
    for (const char* step : {"closetutorialbutton", "txt_container_1"})
        ASSERT_EQ(host.tap(step), "") << step;
    host.seconds(5);
    ASSERT_EQ(host.tap("btn_kitchen"), "");
    ASSERT_EQ(host.tap("btn_make_espresso"), "");
    host.seconds(5);
    ASSERT_EQ(host.tap("btn_kitchen_exit"), "");
    host.seconds(7);
    ASSERT_EQ(host.tap("order_baloon"), "");  // the espresso
    host.seconds(5);
    ASSERT_EQ(host.tap("order_baloon"), "");  // Evan wants to talk
    ASSERT_EQ(nextScene(host), "evanIntro");
    readConversation(host);
    ASSERT_EQ(nextScene(host), "tutorial");

    // The second half.
    EXPECT_FALSE(shown(host, "tutorialCanvas"));
    host.seconds(3);
    ASSERT_EQ(host.tap("order_baloon"), "");  // the payment
    host.seconds(4);
    ASSERT_EQ(host.tap("btn_customer"), "");
    ASSERT_EQ(host.tap("btn_view_evan"), "");
    host.seconds(10);
    ASSERT_EQ(nextScene(host), "Level1");
    host.seconds(1);
    EXPECT_TRUE(host.saves().exists("/charasave.save"));
}

class FirstRunJourney : public testing::TestWithParam<Language> {};

TEST_P(FirstRunJourney, FromTheMenuThroughBothIntroductionsAndTheTutorialToTheCafe) {
    const Language& l = GetParam();
    const std::string dir = headless::makeTempDir("marubel-journey");
    {
        headless::Host host(options({1080, 1920}, dir));
        playFirstRun(host, l);
    }
    // The next start of the game: Play leads a returning player straight to the café.
    headless::Host again(options({1080, 1920}, dir));
    ASSERT_TRUE(again.start("Menu"));
    ASSERT_EQ(again.tap("btn_play"), "");
    EXPECT_EQ(nextScene(again), "Level1");
    EXPECT_EQ(again.tap("btn_kitchen"), "");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FirstRunJourney,
    testing::Values(Language{"btn_firstlang_eng", 1,
                             "Welcome to MARUBEL!\nThat dark-haired girl is Ara. She has just "
                             "started running it and needs your help!"},
                    Language{"btn_firstlang_idn", 0,
                             "Selamat datang di MARUBEL!\nGadis berambut gelap itu Ara!\nDia baru "
                             "aja buka kafe ini dan dia butuh bantuanmu!"}));

}  // namespace
