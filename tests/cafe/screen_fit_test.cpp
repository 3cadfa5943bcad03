// The café fitted to the phone: camera size and HUD insets by the screen's shape, smaller
// panels on narrow screens, and a screen kept awake.
#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/widgets.h"
#include "tests/cafe/cafe_test_support.h"

namespace {

struct Screen {
    int width, height;
    float cameraSize;
    float bottomInset;
    float panelScale;
};

class ScreenFit : public testing::TestWithParam<Screen> {};

TEST_P(ScreenFit, CameraInsetsAndPanelScaleFollowTheScreen) {
    const Screen s = GetParam();
    headless::Host host(cafetest::options(s.width, s.height));
    ASSERT_TRUE(host.start("Level1"));
    EXPECT_EQ(host.object("Main Camera")->get<engine::Camera>()->orthographicSize, s.cameraSize);
    EXPECT_EQ(host.object("hud_bottom")->rect()->insetFromParentEdge(engine::Edge::Bottom),
              s.bottomInset);
    EXPECT_EQ(host.object("hud_top")->rect()->insetFromParentEdge(engine::Edge::Top), 150);
    const auto panels = host.scene().findWithTag("canvas1");
    EXPECT_GE(panels.size(), 20u);
    for (engine::GameObject* panel : panels)
        EXPECT_EQ(panel->get<engine::Canvas>()->scaleFactor, s.panelScale) << panel->name();
    EXPECT_TRUE(host.screen().keepAwake());
    // The café's buttons, and the panels' own buttons once a panel is in front, stay on screen.
    auto onScreen = [&](const std::string& button) {
        auto at = engine::tapPointFor(host.scene(), host.game().viewport(), *host.object(button));
        ASSERT_TRUE(at.point) << button << ": " << at.problem;
        EXPECT_TRUE(engine::Rect(0, 0, s.width, s.height).contains(*at.point)) << button;
    };
    for (const char* button :
         {"btn_kitchen", "btn_upgrade", "btn_customer", "btn_shop", "btn_options1", "btn_gallery"})
        onScreen(button);
    for (const char* panel : {"Options", "upgradecanvas", "exitCanvas"}) {
        host.object(panel)->setLayer("Convo");
        onScreen(std::string("btn_close_") + panel);
        host.object(panel)->setLayer("Default");
    }
    host.object("Options")->setLayer("Convo");
    onScreen("btn_sound_minus");
    onScreen("btn_bgm_plus");
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenFit,
                         testing::Values(Screen{1080, 1920, 5, 220, 1},     // 9:16
                                         Screen{1080, 2340, 6, 300, 1},     // 9:19.5
                                         Screen{720, 1280, 5, 220, 0.66f},  // narrow
                                         Screen{860, 1529, 5, 220, 1}));    // just wide enough

}  // namespace
