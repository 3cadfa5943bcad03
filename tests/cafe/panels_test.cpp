// The café's panels and buttons: every panel waits behind the café with its close button, the
// switcher shows one panel at a time, the back key closes the front-most panel first and asks
// before leaving for the menu only when none is open.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "tests/cafe/cafe_test_support.h"
#include "tests/story/story_test_support.h"

namespace {

using cafetest::layerOf;

// The names of the scene's objects. Each panel's close button is "btn_close_" plus the name
// exactly as written here, capitals included. A new panel belongs in this list to be covered by
// the loops below.
const std::vector<std::string> kPanels = {
    "kitchencanvas",  "upgradecanvas", "customercanvas", "canvas_evan",   "canvas_momo",
    "canvas_yuko",    "canvas_udin",   "canvas_dona",    "canvas_stefan", "canvas_tania",
    "canvas_alan",    "canvas_ara",    "canvas_npc1",    "canvas_npc2",   "frontshop",
    "shopitemcanvas", "Options",       "comingsoon",     "exitCanvas",    "gallerycanvas"};

// A panel is hidden by its layer: "Default" lies behind the café and "Convo" in front of it. The
// objects exist all along, so host.object finds them in either state.
TEST(Panels, EveryPanelWaitsBehindTheCafeWithItsCloseButton) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    for (const std::string& name : kPanels) {
        engine::GameObject* panel = host.object(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->layer(), "Default") << name;
        EXPECT_EQ(panel->tag(), "canvas1") << name;
        EXPECT_NE(host.object("btn_close_" + name), nullptr) << name;
    }
}

TEST(Panels, EachCafeButtonBringsItsPanelInFront) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"btn_kitchen", "kitchencanvas"},   {"btn_upgrade", "upgradecanvas"},
        {"btn_customer", "customercanvas"}, {"btn_shop", "frontshop"},
        {"btn_options1", "Options"},        {"btn_gallery", "gallerycanvas"}};
    for (const auto& [button, panel] : buttons) {
        // Every panel is put back first, so that the layer checked below is the work of this
        // button alone.
        for (const std::string& name : kPanels)
            host.object(name)->setLayer("Default");
        ASSERT_EQ(host.tap(button), "") << button;
        EXPECT_EQ(layerOf(host, panel), "Convo") << button;
        ASSERT_EQ(host.tap("btn_close_" + panel), "") << panel;
        EXPECT_EQ(layerOf(host, panel), "Default") << panel;
    }
}

TEST(Panels, TheSwitcherShowsOnePanelAndANameOutsideItsListHidesThemAll) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    ASSERT_EQ(host.press("Main Camera", "CanvasManager.selectCanvas", "upgradecanvas"), "");
    EXPECT_EQ(layerOf(host, "upgradecanvas"), "Convo");
    EXPECT_TRUE(host.log().contains("upgradecanvas"));
    // Raised by hand to show that selecting another panel lowers upgradecanvas but leaves this one
    // as it is.
    host.object("exitCanvas")->setLayer("Convo");
    ASSERT_EQ(host.press("Main Camera", "CanvasManager.selectCanvas", "customercanvas"), "");
    EXPECT_EQ(layerOf(host, "customercanvas"), "Convo");
    EXPECT_EQ(layerOf(host, "upgradecanvas"), "Default");
    EXPECT_EQ(layerOf(host, "exitCanvas"), "Convo");  // not one of the switcher's panels
    // Lowered by hand, since the switcher leaves it alone; for the same reason the loop below
    // skips it.
    host.object("exitCanvas")->setLayer("Default");
    ASSERT_EQ(host.tap("btn_close_customercanvas"), "");
    for (const std::string& name : kPanels) {
        if (name != "exitCanvas") {
            EXPECT_EQ(layerOf(host, name), "Default") << name;
        }
    }
}

TEST(Panels, TheOptionsPanelOpensFromTheCafeAndClosesAgain) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    // A panel already in front must make way when the options open.
    host.object("upgradecanvas")->setLayer("Convo");
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.Option1"), "");
    EXPECT_EQ(layerOf(host, "Options"), "Convo");
    EXPECT_EQ(layerOf(host, "upgradecanvas"), "Default");
    EXPECT_EQ(host.tap("btn_sound_plus"), "");
    EXPECT_EQ(host.tap("btn_idn"), "");
    ASSERT_EQ(host.tap("btn_close_Options"), "");
    EXPECT_EQ(layerOf(host, "Options"), "Default");
    // Closing the panel stores the settings here too, as it does in the menu.
    EXPECT_TRUE(host.saves().exists("/settingsave.save"));
}

// Holds the back key for `frames` frames.
void holdBack(headless::Host& host, int frames) {
    // No frame passes between one call and the next, so calls in a row make up one unbroken run of
    // frames with the key held.
    host.game().input().setBackHeld(true);
    host.frames(frames);
    host.game().input().setBackHeld(false);
}

// Panels a player opens one from another, by tapping, and the order the back key closes them in:
// the front-most first (a page goes back to the list it came from), each press one panel, and
// the exit dialog only once none is open.
TEST(BackKey, ClosesTheFrontMostPanelFirstAndAsksToLeaveOnlyWithNoneOpen) {
    struct Case {
        std::vector<std::string> taps;
        std::vector<std::string> closedInTurn;
    };
    const std::vector<Case> cases = {
        {{"btn_gallery", "momo1"}, {"gallery_view", "gallerycanvas"}},
        {{"btn_shop", "btn_shop_all"}, {"shopitemcanvas", "frontshop"}},
        {{"btn_customer", "guest_row_evan"}, {"canvas_evan", "customercanvas"}},
        {{"btn_customer", "btn_ara_story"}, {"canvas_ara", "customercanvas"}},
        {{"btn_kitchen"}, {"kitchencanvas"}},
        {{"btn_upgrade"}, {"upgradecanvas"}},
        {{"btn_options1"}, {"Options"}},
    };
    for (const Case& c : cases) {
        const std::string what = c.taps.back();
        headless::Host host(cafetest::options());
        storytest::saveRoster(host, {{"momo", {.counter = "9"}}});
        ASSERT_TRUE(host.start("Level1"));
        host.seconds(1);
        for (const std::string& tap : c.taps)
            ASSERT_EQ(host.tap(tap), "") << tap;
        for (const std::string& panel : c.closedInTurn) {
            ASSERT_EQ(layerOf(host, panel), "Convo") << what << ": " << panel;
            host.backKey();
            EXPECT_EQ(layerOf(host, panel), "Default") << what << ": " << panel;
            EXPECT_EQ(layerOf(host, "exitCanvas"), "Default") << what << ": " << panel;
            host.seconds(0.6);
        }
        host.backKey();
        EXPECT_EQ(layerOf(host, "exitCanvas"), "Convo") << what;
        host.seconds(0.6);
        // Back over the dialog closes it, as its Stay button does: the player stays.
        host.backKey();
        EXPECT_EQ(layerOf(host, "exitCanvas"), "Default") << what;
        host.seconds(0.6);
        EXPECT_EQ(host.sceneName(), "Level1") << what;
    }
}

TEST(BackKey, HeldClosesOnePanelEveryHalfSecondAndTheLoadingPictureHoldsIt) {
    headless::Host host(cafetest::options());
    storytest::saveRoster(host, {{"momo", {.counter = "9"}}});
    ASSERT_TRUE(host.start("Level1"));
    ASSERT_EQ(host.tap("btn_gallery"), "");
    ASSERT_EQ(host.tap("momo1"), "");
    holdBack(host, 1);
    EXPECT_EQ(layerOf(host, "gallery_view"), "Default");
    EXPECT_EQ(layerOf(host, "gallerycanvas"), "Convo");
    holdBack(host, 29);  // still within the half-second lock
    EXPECT_EQ(layerOf(host, "gallerycanvas"), "Convo");
    holdBack(host, 2);
    EXPECT_EQ(layerOf(host, "gallerycanvas"), "Default");
    EXPECT_EQ(layerOf(host, "exitCanvas"), "Default");
    holdBack(host, 31);
    EXPECT_EQ(layerOf(host, "exitCanvas"), "Convo");
    ASSERT_EQ(host.tap("btn_exit_no"), "");
    // While a scene loads, its picture is in front and the key closes nothing behind it.
    host.object("canvas_loading")->setLayer("Convo");
    host.seconds(1);
    host.backKey();
    EXPECT_EQ(layerOf(host, "exitCanvas"), "Default");
}

TEST(BackKey, YesLeavesForTheMenuAndKeepsTheMomentOfLeaving) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    // The time keeper writes once a second, so half a second past a write the stored moment can
    // equal `leaving` only if the yes button writes it itself.
    host.seconds(2.5);
    host.backKey();
    ASSERT_EQ(layerOf(host, "exitCanvas"), "Convo");
    const engine::DateTime leaving = host.clock().now();
    ASSERT_EQ(host.tap("btn_exit_yes"), "");
    auto stored = engine::DateTime::parseBinaryText(host.prefs().getString("sysString"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, leaving);
    // The last line of the log, so nothing else was logged after the moment was saved.
    EXPECT_EQ(host.log().lines.back(), "Saving this date to prefs: " + leaving.toString());
    // The scene changes in the frame after the tap, not within the tap.
    host.frames(1);
    EXPECT_EQ(host.sceneName(), "Menu");
}

}  // namespace
