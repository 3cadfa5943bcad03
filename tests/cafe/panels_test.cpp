// The café's panels and buttons: every panel waits behind the café with its close button, the
// switcher shows one panel at a time, the back key closes panels one by one and then asks
// before leaving for the menu.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "tests/cafe/cafe_test_support.h"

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

// The order of closing is fixed and is not the order of raising: upgradecanvas is raised first,
// yet kitchencanvas closes first and Options last.
TEST(BackKey, ClosesOnePanelEveryHalfSecondWhileHeldThenAsksToLeave) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.object("upgradecanvas")->setLayer("Convo");
    host.object("kitchencanvas")->setLayer("Convo");
    host.object("Options")->setLayer("Convo");
    holdBack(host, 1);
    EXPECT_EQ(layerOf(host, "kitchencanvas"), "Default");
    EXPECT_EQ(layerOf(host, "upgradecanvas"), "Convo");
    // Frames 2 to 30 of the hold. The half second is 30 frames, so the next panel closes only in
    // the two frames after these.
    holdBack(host, 29);  // still within the half-second lock
    EXPECT_EQ(layerOf(host, "upgradecanvas"), "Convo");
    holdBack(host, 2);
    EXPECT_EQ(layerOf(host, "upgradecanvas"), "Default");
    EXPECT_EQ(layerOf(host, "Options"), "Convo");
    // 31 frames are the 30 of the lock and one more to act in, enough for one panel but not for
    // two.
    holdBack(host, 31);
    EXPECT_EQ(layerOf(host, "Options"), "Default");
    EXPECT_EQ(layerOf(host, "exitCanvas"), "Default");
    // The question comes only once no other panel is left to close.
    holdBack(host, 31);
    EXPECT_EQ(layerOf(host, "exitCanvas"), "Convo");
    // Pressed again and again, the key leaves the dialog open; only its buttons close it.
    for (int i = 0; i < 3; ++i) {
        // A second is longer than the lock, so each press really counts and is not just ignored.
        host.seconds(1);
        host.backKey();
        EXPECT_EQ(layerOf(host, "exitCanvas"), "Convo");
    }
    EXPECT_EQ(host.tap("btn_exit_no"), "");
    EXPECT_EQ(layerOf(host, "exitCanvas"), "Default");
    EXPECT_EQ(host.sceneName(), "Level1");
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
