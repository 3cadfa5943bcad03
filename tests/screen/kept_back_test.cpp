// A frame drawn from the kept back of the picture has the same pixels as the same frame drawn
// item by item, and a kept back whose items changed is not used.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "backend/kept_back.h"
#include "backend/renderer.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "headless/host.h"
#include "tests/screen/offscreen_renderer.h"

namespace {

class KeptBackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(sdl_, nullptr);
        renderer_ =
            std::make_unique<backend::Renderer>(sdl_, headless::defaultResourceDir(), host_.log());
        ASSERT_TRUE(host_.start("Level1"));
        host_.seconds(2);
    }
    void TearDown() override { renderer_.reset(); }
    engine::ScreenFrame layout() {
        return engine::layoutScene(host_.scene(), host_.game().viewport());
    }
    // Draws `frame` after `previous` through `kept` and reads the window's pixels.
    std::vector<Uint32> draw(backend::KeptBack& kept, const engine::ScreenFrame& frame,
                             const engine::ScreenFrame* previous) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        const engine::Viewport device = host_.game().viewport();
        EXPECT_TRUE(
            kept.draw(*renderer_, frame, previous, device, backend::letterbox(w, h, device)));
        std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
        return pixels;
    }
    // Pixels the two pictures do not share.
    static size_t differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        size_t n = a.size() == b.size() ? 0 : a.size() + b.size();
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i];
        return n;
    }
    headless::Host host_{headless::HostOptions{}};
    OffscreenRenderer screen_{270, 480, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE};
    SDL_Renderer* sdl_ = screen_.sdl();
    std::unique_ptr<backend::Renderer> renderer_;
};

TEST_F(KeptBackTest, AFrameFromTheKeptBackLooksLikeTheFrameDrawnWhole) {
    const engine::ScreenFrame first = layout();
    engine::ScreenFrame next = layout();
    for (int i = 0; i < 600 && next.looksLike(first); ++i) {
        host_.frames(1);
        next = layout();
    }
    ASSERT_FALSE(next.looksLike(first)) << "nothing on the café floor changed in ten seconds";

    backend::KeptBack kept(sdl_);
    draw(kept, first, nullptr);
    EXPECT_EQ(kept.reused(), 0u);
    EXPECT_FALSE(kept.holdsTexture()) << "a first frame needs no kept back";
    const std::vector<Uint32> fromKept = draw(kept, next, &first);
    EXPECT_GT(kept.reused(), 0u);
    EXPECT_LT(kept.reused(), next.items.size());
    backend::KeptBack fresh(sdl_);
    EXPECT_EQ(differing(fromKept, draw(fresh, next, nullptr)), 0u);

    // Something at the very back changes: the kept back no longer holds, and is not used.
    const size_t keptBefore = kept.reused();
    engine::GameObject* backmost = const_cast<engine::GameObject*>(next.items.front().object);
    ASSERT_NE(backmost, nullptr);
    backmost->setActive(false);
    const engine::ScreenFrame changed = layout();
    const std::vector<Uint32> afterChange = draw(kept, changed, &next);
    EXPECT_LT(kept.reused(), keptBefore);
    backend::KeptBack again(sdl_);
    EXPECT_EQ(differing(afterChange, draw(again, changed, nullptr)), 0u);
    EXPECT_GT(differing(afterChange, fromKept), 0u);
}

}  // namespace
