// Drawing stays flat in memory under the offscreen video driver: 1,500 café frames, each
// with a coin label never shown before (a new text texture made, an old one dropped), leave the
// process within a small margin of where it stood after the first frames. Without a display
// nothing waits for a presented frame, and the software GL rasteriser kept every frame's work
// (tens of KB a frame here) until the window started finishing its frames itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "backend/window.h"
#include "headless/host.h"

namespace {

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(FrameMemory, FifteenHundredFramesWithNewTextsStayFlat) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    headless::Host host{headless::HostOptions{}};
    std::string error;
    auto window =
        backend::Window::open(270, 480, headless::defaultResourceDir(), host.log(), false, &error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(host.start("Level1"));
    auto frame = [&] {
        ASSERT_EQ(host.press("kitchencanvas", "money_controller.addCoin", "1"), "");
        host.frames(1);
        window->draw(host.game());
    };
    // The first frames fill the caches and make the rasteriser's shaders.
    for (int i = 0; i < 300; ++i)
        frame();
    const long settled = residentKb();
    for (int i = 0; i < 1200; ++i)
        frame();
    // These small texts' textures stay far within their budget; the unfinished frames grew
    // about 24 KB a frame, 28 MB here.
    EXPECT_LT(residentKb() - settled, 16 * 1024)
        << "resident after the first frames: " << settled << " KB";
}

}  // namespace
