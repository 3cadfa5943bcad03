// Pictures are made at their drawn size with an area average (not by picking pixels), keep the
// colour of their transparent edges, and are kept per size within a bound.
#include "backend/picture_scaler.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <tuple>

#include "backend/picture_file.h"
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

// A PNG decodes to RGB24 or ABGR8888; the scaler reads those where they lie, and must give the
// pixels it gives for the same picture in ARGB8888, plain, nine-sliced and mirrored.
TEST(PictureScaler, EveryDecodedFormatScalesToTheSamePixels) {
    Surface argb = picture(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            argb.at(x, y) = (y == 2 ? 0xff000000u : 0x40000000u * static_cast<Uint32>(x % 4)) |
                            static_cast<Uint32>(x * 37) << 16 | static_cast<Uint32>(y * 51) << 8 |
                            static_cast<Uint32>(x * y * 9);
    Surface opaque = picture(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            opaque.at(x, y) = argb.at(x, y) | 0xff000000u;
    struct Case {
        Surface* picture;
        Uint32 format;
    };
    for (const Case& c :
         {Case{&argb, SDL_PIXELFORMAT_ABGR8888}, Case{&opaque, SDL_PIXELFORMAT_RGB24}}) {
        Surface other(SDL_ConvertSurfaceFormat(c.picture->s, c.format, 0));
        ASSERT_NE(other.s, nullptr);
        for (auto [w, h, slice, border, flip] :
             {std::tuple{3, 2, 0, 0, false}, std::tuple{16, 11, 0, 0, true},
              std::tuple{20, 12, 2, 5, false}}) {
            Surface want(backend::scalePicture(c.picture->s, w, h, slice, border, flip));
            Surface got(backend::scalePicture(other.s, w, h, slice, border, flip));
            ASSERT_NE(got.s, nullptr);
            ASSERT_EQ(got.s->format->format, SDL_PIXELFORMAT_ARGB8888);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(got.at(x, y), want.at(x, y))
                        << SDL_GetPixelFormatName(c.format) << " at " << w << "x" << h << ", pixel "
                        << x << "," << y;
        }
    }
}

// A picture read from its PNG a few rows at a time has the pixels of the picture decoded whole
// and then scaled: with and without transparency, shrunk, grown, nine-sliced and mirrored.
TEST(PictureScaler, APngReadRowByRowScalesToThePixelsOfTheDecodedPicture) {
    const std::string folder = headless::defaultResourceDir() + "/pictures";
    struct Case {
        const char* name;
        int w, h, slice, border;
        bool flip;
    };
    for (const Case& c :
         {Case{"coin", 37, 29, 0, 0, false}, Case{"coin", 300, 310, 0, 0, true},
          Case{"ui_panel", 400, 700, 70, 31, false}, Case{"menu_bg", 270, 480, 0, 0, false}}) {
        backend::PictureBytes file = backend::readPictureBytes(folder, c.name);
        ASSERT_TRUE(file.problem.empty()) << c.name << ": " << file.problem;
        backend::PictureFile decoded = backend::loadPictureFile(folder, c.name);
        ASSERT_NE(decoded.surface, nullptr) << c.name;
        Surface whole(decoded.surface);
        Surface want(backend::scalePicture(whole.s, c.w, c.h, c.slice, c.border, c.flip));
        Surface got(backend::scalePng(file.bytes, c.w, c.h, c.slice, c.border, c.flip));
        ASSERT_NE(got.s, nullptr) << c.name;
        size_t differ = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                differ += got.at(x, y) != want.at(x, y);
        EXPECT_EQ(differ, 0u) << c.name << " at " << c.w << "x" << c.h;
    }
    std::vector<uint8_t> damaged = backend::readPictureBytes(folder, "coin").bytes;
    damaged.resize(damaged.size() / 2);
    EXPECT_EQ(backend::scalePng(damaged, 20, 20), nullptr) << "a damaged file is decoded whole";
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
