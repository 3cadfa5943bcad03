// The café fitted to the phone: camera size and HUD insets by the screen's shape, smaller
// panels on narrow screens, and a screen kept awake.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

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
        const engine::Rect screen{0, 0, float(s.width), float(s.height)};
        EXPECT_TRUE(screen.contains(*at.point)) << button;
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

namespace {

// What the café draws on a screen, in device pixels: every world picture and text, and the
// HUD's. A picture drawn at its own size is as large as its file, times its scale.
class Drawn {
  public:
    explicit Drawn(headless::Host& host)
        : frame_(engine::layoutScene(host.scene(), host.game().viewport())) {}

    template <class Visit>
    void eachCafeItem(Visit visit) const {
        for (const engine::DrawItem& d : frame_.items) {
            const engine::GameObject* canvas = canvasOf(*d.object);
            if (canvas && canvas->name() != "hud") continue;
            engine::Rect r = d.rect;
            if (r.w == 0 && r.h == 0) r = ownSize(d);
            if (d.clip) r = r.intersect(*d.clip);
            if (r.w > 0 && r.h > 0) visit(*d.object, r);
        }
    }

    template <class Visit>
    void eachWorldTap(Visit visit) const {
        for (const engine::TapArea& t : frame_.taps)
            if (!canvasOf(*t.object)) visit(*t.object, t.clip ? t.rect.intersect(*t.clip) : t.rect);
    }

  private:
    static const engine::GameObject* canvasOf(const engine::GameObject& o) {
        for (const engine::GameObject* p = &o; p; p = p->parent())
            if (p->get<engine::Canvas>()) return p;
        return nullptr;
    }

    // The picture file's size from its PNG header, centred where the item stands.
    static engine::Rect ownSize(const engine::DrawItem& d) {
        std::ifstream png(std::string(MARUBEL_TEST_RES) + "/pictures/" + d.picture + ".png",
                          std::ios::binary);
        unsigned char head[24] = {};
        png.read(reinterpret_cast<char*>(head), sizeof head);
        auto be = [&](int at) {
            return float(head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]);
        };
        const float w = be(16) * d.pixelScale, h = be(20) * d.pixelScale;
        return {d.rect.x - w / 2, d.rect.y - h / 2, w, h};
    }

    engine::ScreenFrame frame_;
};

bool inside(const engine::Rect& r, const engine::Rect& area) {
    constexpr float kSlack = 1;  // rounding of device pixels
    return r.x >= area.x - kSlack && r.y >= area.y - kSlack &&
           r.x + r.w <= area.x + area.w + kSlack && r.y + r.h <= area.y + area.h + kSlack;
}

class CafeArea : public testing::TestWithParam<std::pair<int, int>> {};

// The café keeps to a 9:16 strip of the screen: on a wider screen (3:4 tablets) the side bars
// beside it show nothing of the room, its guests, the courier waiting beyond the door or the
// HUD, and nothing there answers a tap.
TEST_P(CafeArea, NothingOfTheCafeIsDrawnOrTappedOutsideItsStrip) {
    const int width = GetParam().first, height = GetParam().second;
    headless::Host host(cafetest::options(width, height));
    ASSERT_TRUE(host.start("Level1"));
    host.seconds(1);
    host.press("Main Camera", "deliveryscript.startdeliveryNow", "0");
    host.frames(2);  // the courier stands beyond the door, about to walk in
    ASSERT_TRUE(host.object("gojek_w_f")->activeInHierarchy());
    const float stripWidth = std::min<float>(width, height * 9.0f / 16.0f);
    const engine::Rect strip{(width - stripWidth) / 2, 0, stripWidth, float(height)};
    const Drawn drawn(host);
    int seen = 0;
    drawn.eachCafeItem([&](const engine::GameObject& o, const engine::Rect& r) {
        const engine::Rect onScreen = r.intersect({0, 0, float(width), float(height)});
        if (onScreen.w <= 0 || onScreen.h <= 0) return;
        ++seen;
        EXPECT_TRUE(inside(onScreen, strip))
            << o.name() << " drawn at x " << onScreen.x << " to " << onScreen.x + onScreen.w;
    });
    EXPECT_GT(seen, 40);  // the room, its furniture, Ara and the HUD
    drawn.eachWorldTap([&](const engine::GameObject& o, const engine::Rect& r) {
        if (r.w > 0 && r.h > 0) {
            EXPECT_TRUE(inside(r, strip)) << o.name() << " tappable outside";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, CafeArea,
                         testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340},
                                         std::pair{1536, 2048}, std::pair{720, 1280}));

// On a tall phone the camera shows a unit more above the room: the top bar sits over the
// ceiling and ends above the wall's clock (its top at world y 4.63) and the pendant lamps' shades
// (below 4.42), where on a 9:16 phone it covers that wall.
TEST(TallScreen, TopBarEndsAboveTheClockAndLamps) {
    headless::Host host(cafetest::options(1080, 2340));
    ASSERT_TRUE(host.start("Level1"));
    const engine::GameObject* camera = host.object("Main Camera");
    const float size = camera->get<engine::Camera>()->orthographicSize;
    const float pixelsPerUnit = 2340 / (2 * size);
    const float top = camera->position().y + size;
    for (const char* plate :
         {"uiexp", "coin_plate", "premium_plate", "energy_plate", "kitchen_progress"}) {
        const auto r = engine::canvasRect(*host.object(plate), host.game().viewport());
        ASSERT_TRUE(r) << plate;
        const float bottomFromTop = 2340 - r->y;  // canvas units are device pixels here
        EXPECT_GT(top - bottomFromTop / pixelsPerUnit, 4.63f) << plate;
        EXPECT_GE(r->y + r->h, 0) << plate;
        EXPECT_LE(r->y + r->h, 2340) << plate << " leaves the screen";
    }
}

}  // namespace
