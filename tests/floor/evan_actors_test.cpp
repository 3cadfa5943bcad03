// The tutorial's Evan actors: the straight walks in fixed steps, what happens on arrival, and
// the way out to Evan's introduction.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "floor/evan_go_in.h"
#include "floor/evan_go_out.h"
#include "tests/floor/small_scene_support.h"

namespace {

using engine::Vec3;

TEST(EvanGoIn, WalksToHisTableIn3Point6SecondsThenSitsAndTheHintAppears) {
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("EvanWalk"));
    EXPECT_FALSE(host.object("txt_container_2")->activeSelf());  // hidden at creation
    ASSERT_EQ(host.press("evan_w_f", "evanGoIn.goin"), "");
    host.seconds(1.8);  // half way along the straight line from the door
    const Vec3 half = host.object("evan_w_f")->position();
    EXPECT_NEAR(half.x, (4.07f + 0.73f) / 2, 0.02f);
    EXPECT_NEAR(half.y, (2.51f + 1.16f) / 2, 0.02f);
    host.seconds(1.76);
    EXPECT_TRUE(host.object("evan_w_f")->activeSelf());
    EXPECT_TRUE(host.object("menu_blocker")->activeSelf());
    host.seconds(0.1);
    EXPECT_EQ(host.object("evan_w_f")->position(), (Vec3{0.73f, 1.16f, 0}));
    EXPECT_FALSE(host.object("evan_w_f")->activeSelf());
    EXPECT_FALSE(host.object("menu_blocker")->activeSelf());
    EXPECT_TRUE(host.object("txt_container_2")->activeSelf());
    EXPECT_TRUE(host.object("touch")->activeSelf());
    engine::GameObject* seated = host.object("evan_e_f");
    EXPECT_EQ(seated->position(), (Vec3{1.06f, 0.8f, 0}));
    EXPECT_EQ(seated->get<engine::SpriteAnimation>()->speed, 0);
}

TEST(EvanGoOut, WalksFromHisTableOutOfTheDoorAndLeaves) {
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("EvanWalk"));
    ASSERT_EQ(host.press("evan_w_b", "evanGoOut.goout"), "");
    host.seconds(3.5);
    EXPECT_TRUE(host.object("evan_w_b")->activeSelf());
    host.seconds(0.2);
    EXPECT_FALSE(host.object("evan_w_b")->activeSelf());
    EXPECT_EQ(host.object("evan_w_b")->position(), (Vec3{4.07f, 2.51f, 0}));
}

// The walks' points are scene fields. For many pairs of points a + (b - a) is not exactly b in
// floating point, yet the walk must end on b and its arrival must run.
TEST(StraightWalk, EndsExactlyOnItsEndPointWhereverTheSceneSetsThePoints) {
    const Vec3 far{-5.0f, 2.51f, 0}, near{-1.91f, 1.16f, 0};
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("EvanWalk"));
    auto* in = host.object("evan_w_f")->get<evanGoIn>();
    in->awal = far;
    in->akhir = near;
    auto* out = host.object("evan_w_b")->get<evanGoOut>();
    out->akhir = far;
    out->awal = near;
    ASSERT_EQ(host.press("evan_w_f", "evanGoIn.goin"), "");
    ASSERT_EQ(host.press("evan_w_b", "evanGoOut.goout"), "");
    host.seconds((far - near).length() + 0.2);
    for (const char* walker : {"evan_w_f", "evan_w_b"}) {
        EXPECT_EQ(host.object(walker)->position(), near) << walker;
        EXPECT_FALSE(host.object(walker)->activeSelf()) << walker << " never arrived";
    }
    EXPECT_TRUE(host.object("txt_container_2")->activeSelf());
}

TEST(StartConvEvan, MarksTheTutorialAndLoadsEvansIntroductionBehindTheLoadingPanel) {
    headless::Host host(floortest::options());
    ASSERT_TRUE(host.start("EvanWalk"));
    ASSERT_EQ(host.press("Main Camera", "startconvevan.gotoscene"), "");
    EXPECT_EQ(host.prefs().getString("progress"), "conv");
    EXPECT_EQ(host.object("loadingcanvas")->layer(), "Convo");
    host.object("loadingcanvas")->setLayer("Default");
    host.frames(1);
    EXPECT_EQ(host.object("loadingcanvas")->layer(), "Convo");  // kept in front every frame
    host.frames(5);
    EXPECT_EQ(host.sceneName(), "evanIntro");
}

}  // namespace
