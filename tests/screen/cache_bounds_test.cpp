// The window's texture caches stay within their budgets however many texts and pictures a
// long run shows, and keep what the frame being drawn uses.
#include <SDL.h>
#include <gtest/gtest.h>

#include "backend/texture_cache.h"
#include "headless/host.h"
#include "tests/screen/offscreen_renderer.h"

namespace {

class Caches : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(renderer_, nullptr); }
    std::string res_ = headless::defaultResourceDir();
    engine::CaptureLog log_;
    OffscreenRenderer screen_{64, 64, SDL_RENDERER_SOFTWARE};
    SDL_Renderer* renderer_ = screen_.sdl();
};

TEST_F(Caches, ALabelChangingEveryFrameStaysWithinTheTextBudget) {
    backend::TextCache texts(renderer_, res_ + "/fonts/ui.ttf", log_);
    texts.budget = 1 << 20;
    backend::TextStyle style;
    style.pixels = 60;
    style.color = {0, 0, 0, 255};
    int w = 0, h = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        ASSERT_NE(texts.get("Coins " + std::to_string(frame), style, &w, &h), nullptr);
        ASSERT_NE(texts.get("Play", style, &w, &h), nullptr);
        texts.endFrame();
        ASSERT_LE(texts.bytes(), texts.budget + static_cast<size_t>(w * h * 4) * 4);
    }
    EXPECT_GT(w, 0);
}

TEST_F(Caches, TextsInManySizesKeepFewFontsOpen) {
    backend::TextCache texts(renderer_, res_ + "/fonts/ui.ttf", log_);
    backend::TextStyle style;
    style.color = {0, 0, 0, 255};
    style.outlineColor = {255, 255, 255, 255};
    int w = 0, h = 0;
    // Each window size draws the texts in other sizes; outlined texts use two fonts.
    for (int pixels = 8; pixels < 208; ++pixels) {
        style.pixels = pixels;
        style.outline = pixels % 2 ? 2 : 0;
        ASSERT_NE(texts.get("Play " + std::to_string(pixels), style, &w, &h), nullptr) << pixels;
        texts.measure("Options", pixels, 0, &w, &h);
        EXPECT_GT(w, 0) << pixels;
        texts.endFrame();
        ASSERT_LE(texts.fontsOpen(), backend::TextCache::kMostFonts);
    }
}

TEST_F(Caches, PicturesOverBudgetGoOldestFirstButNeverThoseOfTheFrame) {
    backend::PictureCache pictures(renderer_, res_ + "/pictures", log_);
    const char* names[] = {"menu_bg", "wall_menu", "banner_bg", "hud_bar_bg"};
    int w = 0, h = 0;
    ASSERT_NE(pictures.get(names[0], &w, &h), nullptr);
    const size_t big = static_cast<size_t>(w) * h * 4;
    pictures.budget = big;  // room for the background alone
    for (int frame = 0; frame < 8; ++frame) {
        for (const char* n : names)
            ASSERT_NE(pictures.get(n), nullptr) << n;  // a frame draws them all: all kept
        const size_t inFrame = pictures.bytes();
        pictures.endFrame();
        EXPECT_EQ(pictures.bytes(), inFrame);
        pictures.get(names[1]);
        pictures.endFrame();  // the others were not drawn in this frame: over budget, they go
        EXPECT_LE(pictures.bytes(), big);
    }
    EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
