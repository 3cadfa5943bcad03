// The café's own buttons of the HUD and its menu-side panels, pressed as a finger would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/menu/menu_test_support.h"

namespace {

// Every press of a café button is heard as exactly one click: the controllers that open the
// options and the customer panel play their own, so the buttons must not add a second.
TEST(CafeButtons, EveryPressClicksOnce) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(2);
    const std::vector<std::string> presses = {"btn_options1",    "btn_eng",
                                              "btn_idn",         "btn_sound_plus",
                                              "btn_sound_minus", "btn_bgm_plus",
                                              "btn_bgm_minus",   "btn_close_Options",
                                              "btn_gallery",     "btn_close_gallerycanvas",
                                              "btn_upgrade",     "btn_close_upgradecanvas",
                                              "btn_customer",    "btn_close_customercanvas",
                                              "btn_shop",        "btn_close_frontshop"};
    for (const std::string& button : presses) {
        const size_t before = menutest::voicesOf(host, "click").size();
        ASSERT_EQ(host.tap(button), "") << button;
        EXPECT_EQ(menutest::voicesOf(host, "click").size(), before + 1) << button;
    }
}

}  // namespace
