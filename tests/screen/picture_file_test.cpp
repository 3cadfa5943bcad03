// Picture names that come from saves and preferences never reach outside the game's pictures:
// a name is a plain name or nothing, the window loads only what the catalogue lists, and a file
// standing in a picture's place is read only when it is a regular PNG within bounds (a pipe
// never blocks, a huge image is refused before it is decoded). The café started with a gallery
// preference naming a pipe outside the pictures shows no notice and goes on.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "backend/picture_file.h"
#include "backend/texture_cache.h"
#include "backend/window.h"
#include "engine/picture_catalog.h"
#include "headless/host.h"
#include "tests/screen/offscreen_renderer.h"

namespace {

namespace fs = std::filesystem;

TEST(PictureNames, OnlyPlainNamesAreNames) {
    for (const char* good : {"espresso", "banana split", "tutorial_1_en", "ara_hp_1"})
        EXPECT_TRUE(engine::isPictureName(good)) << good;
    for (const char* bad : {"", "../pictures/coin", "a/b", "/etc/passwd", ".hidden", " lead", "C:x",
                            "a\\b", "tab\there", "new\nline"})
        EXPECT_FALSE(engine::isPictureName(bad)) << bad;
    EXPECT_FALSE(engine::isPictureName(std::string("nul\0byte", 8)));
    EXPECT_FALSE(engine::isPictureName(std::string(200, 'a')));
}

TEST(PictureNames, TheCatalogueAllowsWhatItListsAndTellsOnceWhatItReplaced) {
    engine::PictureCatalog catalog;
    engine::CaptureLog log;
    EXPECT_TRUE(catalog.allows("anything"));  // no index: any plain name
    EXPECT_FALSE(catalog.allows("../x"));
    catalog.add("espresso");
    EXPECT_TRUE(catalog.allows("espresso"));
    EXPECT_FALSE(catalog.allows("latte"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(catalog.checked("../../tmp/fifo", "plate", "the food queue", log), "plate");
    EXPECT_EQ(catalog.checked("espresso", "plate", "the food queue", log), "espresso");
    EXPECT_EQ(log.lines, std::vector<std::string>{"unknown picture '../../tmp/fifo' (the food "
                                                  "queue); showing 'plate' instead"});
}

// A pictures folder of the test's own, with a real picture and what may stand in for one.
class PictureFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder_);
        fs::copy_file(headless::defaultResourceDir() + "/pictures/coin.png", folder_ + "/coin.png");
        fs::copy_file(folder_ + "/coin.png", root_ + "/outside.png");
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
    }
    // A PNG signature and header stating `side` × `side` pixels, and nothing after.
    static std::string pngHeader(uint32_t side) {
        std::string h("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {side, side})
            for (int shift = 24; shift >= 0; shift -= 8)
                h.push_back(static_cast<char>((v >> shift) & 0xff));
        return h + std::string("\x08\x06\0\0\0", 5);
    }
    std::string root_ = headless::makeTempDir("marubel-pictures");
    std::string folder_ = root_ + "/pictures";
};

TEST_F(PictureFiles, OnlyARegularPngWithinBoundsIsDecoded) {
    ::mkfifo((folder_ + "/pipe.png").c_str(), 0644);
    fs::create_directories(folder_ + "/folder.png");
    fs::create_symlink("/dev/zero", folder_ + "/device.png");
    write("text.png", "not a picture at all");
    write("huge.png", pngHeader(16384));
    write("large.png", std::string(backend::kMaxPictureFileBytes + 1, 'x'));
    struct Case {
        const char* name;
        const char* problem;
    };
    const auto started = std::chrono::steady_clock::now();
    for (const Case& c : std::vector<Case>{{"../outside", "not a picture name"},
                                           {"pipe", "a pipe"},
                                           {"folder", "a directory"},
                                           {"device", "a device"},
                                           {"text", "not a PNG"},
                                           {"huge", "16384x16384 pixels"},
                                           {"large", "bytes"},
                                           {"absent", "no such file"}}) {
        backend::PictureFile file = backend::loadPictureFile(folder_, c.name);
        EXPECT_EQ(file.surface, nullptr) << c.name;
        EXPECT_NE(file.problem.find(c.problem), std::string::npos)
            << c.name << ": " << file.problem;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));  // no hang
    backend::PictureFile coin = backend::loadPictureFile(folder_, "coin");
    ASSERT_NE(coin.surface, nullptr) << coin.problem;
    EXPECT_GT(coin.surface->w, 0);
    SDL_FreeSurface(coin.surface);
}

TEST_F(PictureFiles, TheCacheLoadsOnlyWhatTheCatalogueAllows) {
    OffscreenRenderer screen(64, 64, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(screen.sdl(), nullptr);
    engine::CaptureLog log;
    engine::PictureCatalog catalog;
    catalog.add("coin");
    backend::PictureCache pictures(screen.sdl(), folder_, log);
    pictures.allows = [&](const std::string& name) { return catalog.allows(name); };
    write("stray.png", std::string());
    fs::copy_file(folder_ + "/coin.png", folder_ + "/unlisted.png");
    EXPECT_NE(pictures.get("coin"), nullptr);
    EXPECT_EQ(pictures.get("unlisted"), nullptr);  // a real PNG, but not one of the game's
    EXPECT_EQ(pictures.get("../outside"), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(GalleryPreference, NamingAPipeOutsideThePicturesShowsNoNoticeAndTheCafeGoesOn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string outside = headless::makeTempDir("marubel-outside");
    ::mkfifo((outside + "/fifo.png").c_str(), 0644);
    headless::Host host(headless::HostOptions{});
    const std::string climb = "../../../../../../../../../..";
    host.prefs().setString("gallery", climb + outside + "/fifo");
    std::string error;
    auto window =
        backend::Window::open(270, 480, headless::defaultResourceDir(), host.log(), false, &error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(host.start("Level1"));
    for (int i = 0; i < 10; ++i) {
        host.frames(6);
        window->draw(host.game());
    }
    EXPECT_FALSE(host.object("gallery_unlock")->activeInHierarchy());
    EXPECT_EQ(host.log().count("unknown picture '" + climb + outside +
                               "/fifo' (preference gallery); no notice shown"),
              1u);
    fs::remove_all(outside);
}

}  // namespace
