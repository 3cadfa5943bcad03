// Pictures are made at their drawn size with an area average (not by picking pixels), keep the
// colour of their transparent edges, and are kept per size within a bound.
#include "backend/picture_scaler.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "backend/texture_cache.h"
#include "engine/basic_services.h"
#include "headless/host.h"
#include "tests/screen/offscreen_renderer.h"

namespace {

struct Surface {
    SDL_Surface* s;
    explicit Surface(SDL_Surface* made) : s(made) {}
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
    Uint32& at(int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    }
};

Surface picture(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

TEST(PictureScaler, ShrinksByAveragingAndKeepsTheColourOfTransparentEdges) {
    Surface checker = picture(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checker.at(x, y) = (x + y) % 2 ? 0xffffffffu : 0xff000000u;
    Surface half(backend::scalePicture(checker.s, 2, 2));
    ASSERT_NE(half.s, nullptr);
    EXPECT_EQ(half.at(0, 0), 0xff808080u) << "each new pixel is the average of the four it covers";

    // Opaque red beside fully transparent pixels of another colour: the average stays red, half
    // covered, instead of turning dark or blue.
    Surface edge = picture(2, 1);
    edge.at(0, 0) = 0xffff0000u;
    edge.at(1, 0) = 0x000000ffu;
    Surface one(backend::scalePicture(edge.s, 1, 1));
    EXPECT_EQ(one.at(0, 0), 0x80ff0000u);

    Surface mirrored(backend::scalePicture(edge.s, 2, 1, 0, 0, true));
    EXPECT_EQ(mirrored.at(1, 0), 0xffff0000u) << "at its own size, mirrored, the pixels move";
}

TEST(PictureScaler, APictureDrawnAtEverNewSizesKeepsABoundedNumberOfThem) {
    OffscreenRenderer screen(64, 64, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(screen.sdl(), nullptr);
    engine::CaptureLog log;
    backend::PictureCache pictures(screen.sdl(), headless::defaultResourceDir() + "/pictures", log);
    int w = 0, h = 0;
    ASSERT_TRUE(pictures.size("coin", &w, &h));
    for (int grow = 1; grow <= 60; ++grow) {  // a filling bar: a new width every draw
        SDL_Texture* t = pictures.at("coin", {grow, h / 2});
        ASSERT_NE(t, nullptr);
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        EXPECT_EQ(tw, grow);
        EXPECT_EQ(th, h / 2);
        pictures.endFrame();
    }
    EXPECT_LE(pictures.textures(), backend::PictureCache::kMostSizesPerPicture);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
