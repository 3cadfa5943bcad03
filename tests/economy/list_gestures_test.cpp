// Scripts reach the shop's items below the fold as a player does: `scroll` moves the list,
// `drag` moves a finger across it (the list follows it and stops at its ends), a drag that
// barely moves is a tap, and a bad gesture stops the script with its line number.
#include <gtest/gtest.h>

#include <sstream>

#include "headless/script.h"
#include "tests/cafe/cafe_test_support.h"

namespace {

struct Result {
    int code;
    std::string out, err;
};

Result run(headless::Host& host, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int code = headless::runScript(host, in, {out, err, nullptr, nullptr, nullptr, nullptr});
    return {code, out.str(), err.str()};
}

class ListGestures : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(host.start("Level1"));
        host.seconds(1);
        const Result r = run(host, "drag btn_shop btn_shop 0\ntap btn_shop_all\nframes 1\n");
        ASSERT_EQ(r.code, 0) << r.err;
    }
    float listTop() { return host.object("shop_list")->localPosition().y; }
    headless::Host host{cafetest::options()};
};

TEST_F(ListGestures, ScrollBringsAnItemBelowTheFoldIntoReach) {
    EXPECT_NE(host.tap("receipe7_buy").find("scrolled out of view"), std::string::npos);
    const Result r = run(host, "scroll shop_view 900\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FLOAT_EQ(listTop(), 900);
    EXPECT_TRUE(host.pointOf("receipe7_buy").point) << host.pointOf("receipe7_buy").problem;
    ASSERT_EQ(run(host, "scroll shop_view 100000\n").code, 0);
    const float end = listTop();
    EXPECT_LT(end, 100000);  // held at the list's end
    ASSERT_EQ(run(host, "scroll shop_view -100000\n").code, 0);
    EXPECT_FLOAT_EQ(listTop(), 0);
    EXPECT_GT(end, 900);
}

TEST_F(ListGestures, TheListFollowsADraggingFingerAndStopsAtItsEnds) {
    const Result up = run(host, "drag 540,1500 540,900 0.5\n");
    ASSERT_EQ(up.code, 0) << up.err;
    const float moved = listTop();
    EXPECT_GT(moved, 300);  // 600 device pixels up, in canvas units of the list
    const Result down = run(host, "drag receipe3_buy 540,1900\n");  // from an item, back down
    ASSERT_EQ(down.code, 0) << down.err;
    EXPECT_FLOAT_EQ(listTop(), 0);
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(run(host, "drag 540,1600 540,700 0.2\n").code, 0);
    const float end = listTop();
    ASSERT_EQ(run(host, "drag 540,1600 540,700 0.2\n").code, 0);
    EXPECT_FLOAT_EQ(listTop(), end);
    EXPECT_GT(end, moved);
}

TEST_F(ListGestures, ABadGestureStopsTheScriptWithItsLine) {
    struct Case {
        const char* script;
        const char* said;
    };
    for (const Case& c :
         std::vector<Case>{{"drag 1,2\n", "script line 1: drag needs FROM TO [SECONDS]"},
                           {"wait 0\ndrag 1,x 3,4\n", "script line 2: a point is X,Y in pixels"},
                           {"drag nobody 3,4\n", "no object \"nobody\""},
                           {"drag 1,2 3,4 nan\n", "drag takes 0 to 60 seconds"},
                           {"drag 1,2 3,4 1e30\n", "drag takes 0 to 60 seconds"},
                           {"scroll shop_view\n", "scroll needs OBJECT DY"},
                           {"scroll shop_view inf\n", "scroll needs a distance"},
                           {"scroll btn_shop 10\n", "\"btn_shop\" has no ScrollView"}}) {
        const Result r = run(host, c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}

}  // namespace
