// The customer panel of the real café: bars from the roster's save file, opening and closing
// among the other panels, the detail panels with their clicks, and the early chapter operations
// of Evan and Momo, which never stand in for a story page's own chapters.
#include <gtest/gtest.h>

#include "tests/menu/menu_test_support.h"
#include "tests/story/story_test_support.h"

namespace {

using cafetest::layerOf;

// Reads the slider's raw value, where 1 is a full bar. The named object must exist and carry a
// slider, as neither lookup is checked.
float barOf(headless::Host& host, const std::string& name) {
    return host.object(name)->get<engine::Slider>()->value();
}

size_t clicks(headless::Host& host) {
    return menutest::voicesOf(host, "click").size();
}

TEST(CustomerPanel, BarsMatchTheSavedRoster) {
    headless::Host host(cafetest::options());
    // Each entry is satisfaction, then counter. No two satisfactions are equal, so a bar wired to
    // the wrong character shows up as a wrong value.
    const std::map<std::string, storytest::Progress> progress = {
        {"evan", {"16", "3"}}, {"momo", {"32", "11"}}, {"yuko", {"4", "2"}},
        {"udin", {"8", "3"}},  {"dona", {"12", "4"}},  {"stefan", {"28", "9"}},
        {"tania", {"1", "1"}}, {"alan", {"20", "6"}}};
    storytest::saveRoster(host, progress);
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    ASSERT_EQ(host.tap("btn_customer"), "");
    EXPECT_TRUE(host.log().contains("Chara Loaded 1"));
    for (const auto& [tag, p] : progress) {
        // A satisfaction of 32 fills the bar: Evan's 16 gives 0.5 and Tania's 1 gives 0.03125.
        const float expected = std::stof(p.satisfaction) / 32;
        EXPECT_FLOAT_EQ(barOf(host, "slider_" + tag), expected) << tag;
        // The second slider of the same character must agree with the first.
        EXPECT_FLOAT_EQ(barOf(host, tag + "_slider_2"), expected) << tag;
    }
}

TEST(CustomerPanel, OpensOverTheKitchenAndTheSameButtonSendsItBack) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    // Puts the kitchen in front by hand, so that the next call has an open panel to send back.
    host.object("kitchencanvas")->setLayer("Convo");
    ASSERT_EQ(host.press("customercanvas", "CustomerNavigator.activate"), "");
    EXPECT_EQ(layerOf(host, "customercanvas"), "Convo");
    EXPECT_EQ(layerOf(host, "kitchencanvas"), "Default");
    // The same call toggles: with the panel already on the Convo layer, it returns it to Default.
    ASSERT_EQ(host.press("customercanvas", "CustomerNavigator.activate"), "");
    EXPECT_EQ(layerOf(host, "customercanvas"), "Default");
}

TEST(CustomerPanel, ADetailPanelOpensInItsPlaceAndClosesBackToIt) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    // Behind the café, the detail buttons do nothing.
    ASSERT_EQ(host.press("customercanvas", "CustomerNavigator.detailed", "canvas_dona"), "");
    // The customer panel is still on the Default layer here, so the call is accepted but must
    // change nothing.
    EXPECT_EQ(layerOf(host, "canvas_dona"), "Default");
    ASSERT_EQ(host.tap("btn_customer"), "");
    // Counted after the panel has opened, so that any click from opening it is not taken for the
    // row's.
    const size_t before = clicks(host);
    ASSERT_EQ(host.tap("guest_row_dona"), "");
    // One tap on a row starts two click sounds.
    EXPECT_EQ(clicks(host), before + 2);
    EXPECT_EQ(layerOf(host, "canvas_dona"), "Convo");
    // The detail panel replaces the list instead of lying over it, and closing it below swaps the
    // two layers back.
    EXPECT_EQ(layerOf(host, "customercanvas"), "Default");
    ASSERT_EQ(host.tap("btn_close_canvas_dona"), "");
    EXPECT_EQ(layerOf(host, "canvas_dona"), "Default");
    EXPECT_EQ(layerOf(host, "customercanvas"), "Convo");
}

TEST(CustomerPanel, ARowClearsTheCharacterRedDot) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    ASSERT_EQ(host.press("Main Camera", "reddotscript.activate", "dot_cust_momo"), "");
    host.frames(1);
    EXPECT_TRUE(host.object("dot_cust_momo")->activeSelf());
    ASSERT_EQ(host.tap("btn_customer"), "");
    ASSERT_EQ(host.tap("guest_row_momo"), "");
    host.frames(1);
    EXPECT_FALSE(host.object("dot_cust_momo")->activeSelf());
    // Momo's was the only dot lit in this test, so clearing it must also put out the one on the
    // customer button.
    EXPECT_FALSE(host.object("dot_btnCustomer")->activeSelf());
}

// Evan with satisfaction 16 and counter 3: half a bar, entries 1 and 2 open, entry 3 locked.
TEST(CustomerPanel, EarlyChapterOperationsFollowTheLocks) {
    struct Case {
        const char* call;
        bool opens;
    };
    // Evan's counter of 3 opens entries 1 and 2 but not 3. Momo is not given any progress, so her
    // first entry stays locked. Each case needs its own host, because a call that opens leaves the
    // café.
    for (const Case c : {Case{"startevan1", true}, Case{"startevan2", true},
                         Case{"startevan3", false}, Case{"startmomo1", false}}) {
        headless::Host host(cafetest::options());
        storytest::saveRoster(host, {{"evan", {"16", "3"}}});
        ASSERT_TRUE(host.start("Level1"));
        host.frames(1);
        ASSERT_EQ(host.press("customercanvas", std::string("CustomerNavigator.") + c.call), "");
        // Read before the frames below, because a call that opens replaces the café scene that
        // holds this slider.
        EXPECT_FLOAT_EQ(barOf(host, "slider_evan"), 0.5f);
        host.frames(2);
        EXPECT_EQ(host.sceneName(), c.opens ? "SceneConversation1" : "Level1") << c.call;
    }
}

TEST(CustomerPanel, StartMomo1LogsItsTestAndItsOutcome) {
    // The two sides of the lock on entry 1: a counter of 1 keeps it shut and 2 opens it.
    for (const char* counter : {"1", "2"}) {
        headless::Host host(cafetest::options());
        storytest::saveRoster(host, {{"momo", {.counter = counter}}});
        ASSERT_TRUE(host.start("Level1"));
        host.frames(1);
        ASSERT_EQ(host.press("customercanvas", "CustomerNavigator.startmomo1"), "");
        const bool open = std::string(counter) == "2";
        EXPECT_TRUE(host.log().contains("STARTMOMO1"));
        // The word FAILED is in the log either way. The value after it carries the result, and
        // False means that the chapter opens.
        EXPECT_TRUE(
            host.log().contains(open ? "STARTMOMO1 FAILED False" : "STARTMOMO1 FAILED True"));
        EXPECT_EQ(host.log().contains("STARTMOMO1 SUCCEEDED"), open);
    }
}

// The entries the early operations test are a story page's first entries; tapping one plays
// that character's own chapter, never the prototype chat.
TEST(CustomerPanel, AStoryPageEntryPlaysItsOwnChapter) {
    headless::Host host(cafetest::options());
    storytest::saveRoster(host, {{"evan", {"16", "3"}}});
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    ASSERT_EQ(host.tap("btn_customer"), "");
    ASSERT_EQ(host.tap("guest_row_evan"), "");
    EXPECT_FALSE(storytest::locked(host, "evan", 1));
    ASSERT_EQ(host.tap(storytest::entry("evan", 1)), "");
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "evan_w_fConvEN");
    // The stored number is one above the chapter: entry 1 writes 2.
    EXPECT_EQ(host.prefs().getInt("convostory"), 2);
}

}  // namespace
