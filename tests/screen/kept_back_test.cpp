// The window keeps its last frame and redraws only where the next one differs: every frame has
// the same pixels as the same frame drawn whole, a panel over the moving café keeps its pixels
// while what moves behind it is redrawn, and a change at the very back redraws everything.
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
    backend::OutputMap out() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        return backend::letterbox(w, h, host_.game().viewport());
    }
    std::vector<Uint32> pixels() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        std::vector<Uint32> p(static_cast<size_t>(w) * h);
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, p.data(), w * 4);
        return p;
    }
    // Draws `frame` through `kept_` and reads the window's pixels.
    std::vector<Uint32> drawKept(const engine::ScreenFrame& frame) {
        EXPECT_TRUE(kept_.draw(*renderer_, frame, host_.game().viewport(), out()));
        return pixels();
    }
    // Draws `frame` item by item onto the window and reads its pixels.
    std::vector<Uint32> drawWhole(const engine::ScreenFrame& frame) {
        renderer_->draw(frame, host_.game().viewport(), out());
        return pixels();
    }
    // Pixels the two pictures do not share.
    static size_t differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        size_t n = a.size() == b.size() ? 0 : a.size() + b.size();
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i];
        return n;
    }
    // A sprite of the café room (a world picture), other than the room's own back.
    static const engine::GameObject* roomSprite(const engine::ScreenFrame& frame) {
        for (size_t i = 1; i < frame.items.size(); ++i) {
            const engine::DrawItem& d = frame.items[i];
            if (d.kind == engine::DrawItem::Kind::Picture && d.rect.w == 0 && d.object &&
                d.object != frame.items.front().object)
                return d.object;
        }
        return nullptr;
    }
    headless::Host host_{headless::HostOptions{}};
    OffscreenRenderer screen_{270, 480, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE};
    SDL_Renderer* sdl_ = screen_.sdl();
    std::unique_ptr<backend::Renderer> renderer_;
    backend::KeptBack kept_{sdl_};
};

TEST_F(KeptBackTest, EveryFrameOfTheMovingCafeLooksLikeTheFrameDrawnWhole) {
    engine::ScreenFrame frame = layout();
    drawKept(frame);
    EXPECT_FALSE(kept_.holdsTexture()) << "a first frame needs no kept frame";
    int partial = 0;
    for (int step = 0; step < 40; ++step) {
        host_.frames(3);
        frame = layout();
        const std::vector<Uint32> kept = drawKept(frame);
        ASSERT_EQ(differing(kept, drawWhole(frame)), 0u) << "frame " << step;
        if (kept_.redrawnShare() < 0.5f && kept_.reused() > 0) ++partial;
    }
    EXPECT_TRUE(kept_.holdsTexture());
    EXPECT_GT(partial, 20) << "most café frames redraw only a part of the screen";
}

TEST_F(KeptBackTest, APanelOverTheCafeKeepsItsPixelsWhileTheRoomBehindItChanges) {
    host_.press("Main Camera", "KitchenScript.EnterKtichen");
    host_.seconds(1);
    const engine::ScreenFrame open = layout();
    drawKept(open);
    // Drawn whole into the kept frame, without the café the panel's card hides.
    EXPECT_EQ(differing(drawKept(open), drawWhole(open)), 0u);
    // Something of the room behind the panel moves a little.
    auto* moving = const_cast<engine::GameObject*>(roomSprite(open));
    ASSERT_NE(moving, nullptr);
    moving->setPosition(moving->position() + engine::Vec3{0.2f, 0, 0});
    const engine::ScreenFrame moved = layout();
    ASSERT_FALSE(moved.looksLike(open));
    const std::vector<Uint32> kept = drawKept(moved);
    EXPECT_EQ(differing(kept, drawWhole(moved)), 0u);
    EXPECT_LT(kept_.redrawnShare(), 0.5f);
    EXPECT_GT(kept_.reused(), moved.items.size() * 3 / 4)
        << "most of the panel's items keep their pixels";
}

TEST_F(KeptBackTest, AChangeHiddenUnderAnOpaquePanelShowsNothingNew) {
    host_.press("gallerycanvas", "galleryscript.showCanvas");
    host_.seconds(1);
    const engine::ScreenFrame open = layout();
    drawKept(open);
    // Drawn whole into the kept frame, without the café the panel's card hides.
    EXPECT_EQ(differing(drawKept(open), drawWhole(open)), 0u);
    // The largest opaque part of the gallery, and a sprite of the room wholly under it.
    const engine::Viewport device = host_.game().viewport();
    SDL_Rect panel{0, 0, 0, 0};
    size_t panelAt = 0;
    const engine::GameObject* gallery = host_.object("gallerycanvas");
    auto inGallery = [&](const engine::GameObject* o) {
        for (; o; o = o->parent())
            if (o == gallery) return true;
        return false;
    };
    for (size_t i = 0; i < open.items.size(); ++i) {
        if (!inGallery(open.items[i].object)) continue;
        bool exact = true;
        SDL_Rect covers;
        renderer_->bounds(open.items[i], device, out(), &exact, &covers);
        if (covers.w * covers.h > panel.w * panel.h) {
            panel = covers;
            panelAt = i;
        }
    }
    engine::GameObject* under = nullptr;
    for (size_t i = 1; i < panelAt && !under; ++i) {
        const engine::DrawItem& d = open.items[i];
        bool exact = true;
        const SDL_Rect r = renderer_->bounds(d, device, out(), &exact);
        if (d.kind == engine::DrawItem::Kind::Picture && d.rect.w == 0 && d.object && r.w > 0 &&
            r.x >= panel.x + 2 && r.y >= panel.y + 2 && r.x + r.w + 2 <= panel.x + panel.w &&
            r.y + r.h + 2 <= panel.y + panel.h)
            under = const_cast<engine::GameObject*>(d.object);
    }
    ASSERT_NE(under, nullptr) << "no sprite of the room lies under the gallery's opaque card";
    under->setPosition(under->position() + engine::Vec3{0.02f, 0, 0});
    const engine::ScreenFrame moved = layout();
    ASSERT_FALSE(moved.looksLike(open));
    const std::vector<Uint32> kept = drawKept(moved);
    EXPECT_TRUE(kept_.showsNothingNew());
    EXPECT_EQ(kept_.redrawnShare(), 0.0f);
    EXPECT_EQ(differing(kept, drawWhole(moved)), 0u);
}

TEST_F(KeptBackTest, AChangeAtTheVeryBackRedrawsTheWholeFrame) {
    const engine::ScreenFrame first = layout();
    drawKept(first);
    drawKept(first);
    auto* backmost = const_cast<engine::GameObject*>(first.items.front().object);
    ASSERT_NE(backmost, nullptr);
    backmost->setActive(false);
    const engine::ScreenFrame changed = layout();
    const std::vector<Uint32> kept = drawKept(changed);
    EXPECT_EQ(kept_.redrawnShare(), 1.0f);
    EXPECT_EQ(kept_.reused(), 0u);
    EXPECT_EQ(differing(kept, drawWhole(changed)), 0u);
}

}  // namespace
