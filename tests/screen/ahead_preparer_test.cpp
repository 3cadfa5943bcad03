// The kitchen, kept behind the café until its button brings it in front, is prepared ahead:
// once the time between frames has made its pictures and texts, the frame that opens it makes
// none, and what is prepared follows the panel as it stands (nothing once it is open).
#include <SDL.h>
#include <gtest/gtest.h>

#include "backend/ahead_preparer.h"
#include "backend/play_loop.h"
#include "backend/renderer.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "headless/host.h"
#include "tests/screen/offscreen_renderer.h"

namespace {

TEST(AheadPreparer, TheKitchenOpensWithEveryPictureAndTextMadeBefore) {
    headless::Host host{headless::HostOptions{}};
    OffscreenRenderer screen{270, 480, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE};
    ASSERT_NE(screen.sdl(), nullptr);
    backend::Renderer renderer(screen.sdl(), headless::defaultResourceDir(), host.log());
    ASSERT_TRUE(host.start("Level1"));
    host.seconds(2);
    const engine::Viewport device = host.game().viewport();
    const backend::OutputMap out = backend::letterbox(270, 480, device);
    renderer.draw(engine::layoutScene(host.scene(), device), device, out);
    const size_t cafePictures = renderer.pictures().textures();

    ASSERT_FALSE(engine::layoutAhead(host.scene(), device).items.empty());
    backend::AheadPreparer ahead;
    int passes = 0;
    do {  // a millisecond at a time, as short spare times give it
        ahead.prepare(renderer, host.scene(), device, out, backend::steadySeconds() + 0.001);
    } while (!ahead.done() && ++passes < 10000);
    ASSERT_TRUE(ahead.done());
    EXPECT_GT(passes, 1) << "the kitchen is made over several spare times";
    EXPECT_GT(renderer.pictures().textures(), cafePictures);

    const size_t pictures = renderer.pictures().textures(), texts = renderer.texts().textures();
    host.press("Main Camera", "KitchenScript.EnterKtichen");
    renderer.draw(engine::layoutScene(host.scene(), device), device, out);
    EXPECT_EQ(renderer.pictures().textures(), pictures) << "no picture is made as it opens";
    EXPECT_EQ(renderer.texts().textures(), texts) << "no text is rendered as it opens";
    EXPECT_TRUE(engine::layoutAhead(host.scene(), device).items.empty())
        << "an open panel is drawn, not prepared";
}

}  // namespace
