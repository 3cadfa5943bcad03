// The window's pacing: logic frames by the real clock, sleeps between them, and draws only
// when the screen would look different.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/frame_pacer.h"
#include "backend/window.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "headless/host.h"

namespace {

using backend::FramePacer;
constexpr double kFrame = FramePacer::kFrameSeconds;

TEST(FramePacer, RunsFramesAtTheirMomentsAndSleepsInBetween) {
    struct Case {
        double after;  // seconds since the pacer started
        int due;
        int sleepMs;  // right after running what was due
    };
    FramePacer pacer(0);
    // Checked in turn on one pacer: early, on time, late by two frames, a long stall.
    const Case cases[] = {
        {0.010, 0, 7},           // 6.7 ms to go, rounded up
        {kFrame, 1, 17},         // the first frame, then a whole frame to wait
        {kFrame * 3.5, 2, 9},    // two owed frames at once; the next keeps its moment
        {kFrame * 3.99, 0, 1},   // a fraction of a millisecond is still a sleep
        {10.0, 8, 17},           // a stall: a few frames caught up, the rest dropped
        {10.0 + kFrame, 1, 17},  // and on from there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        EXPECT_EQ(pacer.due(c.after), c.due);
        EXPECT_EQ(pacer.sleepMilliseconds(c.after), c.sleepMs);
    }
    pacer.restart(100);
    EXPECT_EQ(pacer.due(100), 0);
    EXPECT_EQ(pacer.sleepMilliseconds(100 + kFrame), 0);
}

class Drawing : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        host_ = std::make_unique<headless::Host>(headless::HostOptions{});
        std::string error;
        window_ = backend::Window::open(270, 480, headless::defaultResourceDir(), host_->log(),
                                        false, &error);
        ASSERT_TRUE(window_) << error;
    }
    std::unique_ptr<headless::Host> host_;
    std::unique_ptr<backend::Window> window_;
};

TEST_F(Drawing, AStillScreenIsDrawnOnceAndAChangeDrawsAgain) {
    ASSERT_TRUE(host_->start("Menu"));
    host_->seconds(3);                                   // whatever moves at the start has settled
    EXPECT_TRUE(window_->drawIfChanged(host_->game()));  // a window draws its first frame
    int drawn = 0;
    for (int i = 0; i < 60; ++i) {
        host_->frames(1);
        drawn += window_->drawIfChanged(host_->game());
    }
    EXPECT_EQ(drawn, 0) << "the still menu was drawn again";
    // Any change is drawn in the next frame: an object shown or hidden, a text, a tap.
    engine::GameObject* play = host_->object("btn_play");
    ASSERT_NE(play, nullptr);
    play->setActive(false);
    EXPECT_TRUE(window_->drawIfChanged(host_->game()));
    play->setActive(true);
    EXPECT_TRUE(window_->drawIfChanged(host_->game()));
    engine::Text* label = nullptr;
    for (const auto& o : host_->scene().objects())
        if (auto* t = o->get<engine::Text>(); t && o->activeInHierarchy() && !label) label = t;
    ASSERT_NE(label, nullptr);
    label->text += "!";
    EXPECT_TRUE(window_->drawIfChanged(host_->game()));
    EXPECT_EQ(host_->tap("btn_options"), "");
    host_->frames(1);
    EXPECT_TRUE(window_->drawIfChanged(host_->game()));
    EXPECT_FALSE(window_->drawIfChanged(host_->game()));
    // A change hidden under the options panel's opaque card shows nothing: nothing is presented.
    play->setActive(false);
    EXPECT_FALSE(window_->drawIfChanged(host_->game()));
}

}  // namespace
