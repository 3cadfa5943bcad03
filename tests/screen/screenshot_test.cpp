// Screenshots of the real scenes, checked for gross faults only (a blank screen, a panel that
// does not appear), never pixel for pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "backend/window.h"
#include "engine/scene.h"
#include "headless/host.h"

namespace {

// Runs the Menu scene without a display, saves screenshots as PNG files in a temporary folder and
// reduces a region of each to average brightness, brightness spread and a coarse colour count. The
// pictures pass from shot() to measure() as files, and the checks are loose thresholds on the
// numbers. A picture that cannot be loaded, or a region outside it, gives all zeros, which fails
// the blank-menu checks.
struct Stats {
    double mean = 0, spread = 0;
    int distinctColours = 0;
};

// Brightness spread and a rough count of distinct colours in a region of a screenshot.
Stats measure(const std::string& file, SDL_Rect region) {
    Stats st;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return st;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    std::vector<int> seen(4096, 0);
    double sum = 0, sum2 = 0;
    int n = 0;
    // Samples every fourth pixel both ways; the region is in picture pixels and is cut off at the
    // picture's edges.
    for (int y = region.y; y < region.y + region.h && y < s->h; y += 4)
        for (int x = region.x; x < region.x + region.w && x < s->w; x += 4) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            double v = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
            sum += v;
            sum2 += v * v;
            ++n;
            // Four bits per channel make a 12-bit index, so near shades count as one colour: (255,
            // 128, 16) marks 15 * 256 + 8 * 16 + 1 = 3969.
            seen[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)] = 1;
        }
    SDL_FreeSurface(s);
    if (n == 0) return st;
    st.mean = sum / n;
    // Standard deviation; rounding can push the variance of a flat picture just below zero, which
    // sqrt would turn into NaN.
    st.spread = std::sqrt(std::max(0.0, sum2 / n - st.mean * st.mean));
    for (int c : seen)
        st.distinctColours += c;
    return st;
}

class Screens : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must be set before the window opens, as SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        headless::HostOptions o;
        host_ = std::make_unique<headless::Host>(o);
        std::string error;
        window_ = backend::Window::open(270, 480, headless::defaultResourceDir(), host_->log(),
                                        false, &error);
        ASSERT_TRUE(window_) << error;
        dir_ = headless::makeTempDir("marubel-shots");
    }
    void TearDown() override {
        // The window was opened with the host's log, so it goes before the host.
        window_.reset();
        host_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string shot(const std::string& name) {
        std::string file = dir_ + "/" + name + ".png";
        EXPECT_EQ(window_->screenshot(host_->game(), file), "");
        return file;
    }
    std::unique_ptr<headless::Host> host_;
    std::unique_ptr<backend::Window> window_;
    std::string dir_;
};

TEST_F(Screens, MenuIsDrawnAndItsOptionsPanelAppears) {
    ASSERT_TRUE(host_->start("Menu"));
    host_->seconds(2);
    SDL_Rect whole{0, 0, 1080, 1920}, middle{140, 500, 800, 900};
    Stats menu = measure(shot("menu"), whole);
    EXPECT_GT(menu.spread, 20) << "the menu looks blank";
    EXPECT_GT(menu.distinctColours, 40);
    Stats before = measure(shot("menu"), middle);
    ASSERT_EQ(host_->tap("btn_options"), "");
    host_->frames(2);
    Stats after = measure(shot("options"), middle);
    // Either number may carry the change: a mean moved by 3 and a spread by 2.5 sum to 5.5 and
    // pass.
    EXPECT_GT(std::fabs(after.mean - before.mean) + std::fabs(after.spread - before.spread), 5)
        << "the options panel did not appear";
}

}  // namespace
