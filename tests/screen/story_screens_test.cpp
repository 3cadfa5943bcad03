// Screenshots of the café's story screens (customer panel, a story page, the gallery's two pages,
// its large view, the unlock notice and Ara's chapter icon) on three phone shapes in both
// languages, checked for gross faults only: each screen must differ from the café behind it.
// With MARUBEL_SHOTS set to a folder, the pictures are kept there for a person to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "backend/window.h"
#include "floor/character_script.h"
#include "headless/host.h"
#include "state/save_store.h"
#include "tests/screen/screen_shape.h"
#include "tests/screen/shots_folder.h"

namespace {

using screentest::Shape;

// A screenshot's pixels as RGBA, or null.
SDL_Surface* loadRgba(const std::string& file) {
    // The caller owns the returned surface and must free it; the loaded original is freed here
    // once it has been converted.
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which is
    // what the byte arithmetic in difference() counts on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// Mean absolute difference of two screenshots of one size, sampled every 8 pixels.
double difference(const std::string& a, const std::string& b) {
    SDL_Surface* sa = loadRgba(a);
    SDL_Surface* sb = loadRgba(b);
    double sum = 0;
    int n = 0;
    // A picture that failed to load or has another size leaves n at 0, so the result is 0 and the
    // "greater than" checks fail instead of passing by accident.
    if (sa && sb && sa->w == sb->w && sa->h == sb->h)
        for (int y = 0; y < sa->h; y += 8)
            for (int x = 0; x < sa->w; x += 8) {
                // pitch is the row length in bytes and may exceed width times 4, so rows are
                // stepped by pitch and pixels by 4.
                auto* pa = static_cast<Uint8*>(sa->pixels) + y * sa->pitch + x * 4;
                auto* pb = static_cast<Uint8*>(sb->pixels) + y * sb->pitch + x * 4;
                // The three colour channels are added up and alpha is left out. As the sum is
                // divided by pixels and not by channels, a uniform shift of 4 in red, green and
                // blue gives 12, which passes a limit of 10.
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(pa[c] - pb[c]);
                ++n;
            }
    if (sa) SDL_FreeSurface(sa);
    if (sb) SDL_FreeSurface(sb);
    return n ? sum / n : 0;
}

// Writes the record, the settings and two preferences through the host's own stores. Call it
// before the scene starts, so that the café is created from this progress and in this language.
void saveProgress(headless::Host& host, int lang) {
    nrbf::SaveChara record = cafe::newRosterRecord();
    (*record.evan)[11] = "14";
    (*record.evan)[13] = "5";
    (*record.momo)[11] = "32";
    (*record.momo)[13] = "11";
    (*record.yuko)[11] = "30";
    (*record.yuko)[13] = "11";
    (*record.alan)[11] = "25";
    (*record.alan)[13] = "11";
    (*record.tania)[11] = "20";
    (*record.tania)[13] = "9";
    state::SaveStore store(host.saves(), host.log());
    ASSERT_TRUE(store.save(record));
    ASSERT_TRUE(
        store.save(nrbf::MainSettingSave{.langSetting = lang, .soundSetting = 1, .bgmSetting = 1}));
    host.prefs().setString("gallery", "momo_ch8");
    host.prefs().setString("ara", "momo");
}

class StoryScreens : public ::testing::TestWithParam<std::tuple<Shape, int>> {
  protected:
    // The window was opened with the host's log, so it goes first. Both are gone before the
    // fixture's members are destroyed, when the screenshot folder may be removed.
    void TearDown() override {
        window_.reset();
        host_.reset();
    }
    // Gives back the path of the picture, such as gallery_1_1080x2340_en.png; shape and language
    // are in the name so that the six runs can share one kept folder.
    std::string shot(const std::string& name) {
        const auto [shape, lang] = GetParam();
        std::string file = dir_ + "/" + name + "_" + std::to_string(shape.width) + "x" +
                           std::to_string(shape.height) + (lang == 1 ? "_en" : "_id") + ".png";
        // Runs a frame first, so that a tap made just before has been through one when the picture
        // is taken.
        host_->frames(1);
        EXPECT_EQ(window_->screenshot(host_->game(), file), "");
        return file;
    }
    std::unique_ptr<headless::Host> host_;
    std::unique_ptr<backend::Window> window_;
    // Must stay above dir_, which refers to a string inside it. Its constructor also chooses the
    // offscreen driver, before the test body opens the window.
    screentest::ShotsFolder shots_{"marubel-story-shots"};
    const std::string& dir_ = shots_.dir();
};

TEST_P(StoryScreens, EachStoryScreenShowsOverTheCafe) {
    const auto [shape, lang] = GetParam();
    headless::HostOptions o;
    o.screenWidth = shape.width;
    o.screenHeight = shape.height;
    host_ = std::make_unique<headless::Host>(o);
    std::string error;
    // The window size is the same for all shapes; the phone's shape reaches the game through the
    // host options above.
    window_ = backend::Window::open(270, 480, headless::defaultResourceDir(), host_->log(), false,
                                    &error);
    ASSERT_TRUE(window_) << error;
    saveProgress(*host_, lang);
    ASSERT_TRUE(host_->start("Level1"));
    host_->frames(2);
    // Taken before the notice is closed, to be compared with the café once it is gone.
    const std::string notice = shot("notice");
    ASSERT_EQ(host_->tap("btn_close_gallery_notice"), "");
    host_->seconds(11);
    // The picture the panels and story pages below are measured against, so it has to be taken
    // with the notice closed and none of them open.
    const std::string cafe = shot("cafe_with_ara_icon");
    EXPECT_GT(difference(notice, cafe), 10) << "the notice did not show";

    ASSERT_EQ(host_->tap("btn_customer"), "");
    EXPECT_GT(difference(shot("customers"), cafe), 10);
    for (const char* who : {"evan", "yuko", "alan"}) {
        ASSERT_EQ(host_->tap(std::string("guest_row_") + who), "");
        EXPECT_GT(difference(shot(std::string("page_") + who), cafe), 10) << who;
        // Closes the page again before the next guest's row is tapped; the customer panel itself
        // stays open until after Ara's page.
        ASSERT_EQ(host_->tap(std::string("btn_close_canvas_") + who), "");
    }
    ASSERT_EQ(host_->tap("btn_ara_story"), "");
    EXPECT_GT(difference(shot("ara_page"), cafe), 10);
    ASSERT_EQ(host_->tap("btn_close_canvas_ara"), "");
    ASSERT_EQ(host_->tap("btn_close_customercanvas"), "");

    ASSERT_EQ(host_->tap("btn_gallery"), "");
    const std::string first = shot("gallery_1");
    EXPECT_GT(difference(first, cafe), 10);
    ASSERT_EQ(host_->tap("btn_gallery_next"), "");
    // Compared with the first page and not the café, which would differ even if the page had not
    // turned. Two pages of one gallery are closer to each other, hence the lower limit.
    EXPECT_GT(difference(shot("gallery_2"), first), 3) << "the page did not turn";
    // Back to the first page, which holds the picture tapped next and is what the large view is
    // compared with.
    ASSERT_EQ(host_->tap("btn_gallery_prev"), "");
    ASSERT_EQ(host_->tap("momo1"), "");
    EXPECT_GT(difference(shot("gallery_large"), first), 10);
}

// Three shapes times two languages make six runs; 1 is English and 0 Indonesian, as in the file
// names.
INSTANTIATE_TEST_SUITE_P(Phones, StoryScreens,
                         ::testing::Combine(::testing::Values(Shape{1080, 1920}, Shape{1080, 2340},
                                                              Shape{720, 1280}),
                                            ::testing::Values(1, 0)),
                         screentest::shapeAndLanguageName);

}  // namespace
