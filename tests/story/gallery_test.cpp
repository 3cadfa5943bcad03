// The gallery of the real café: pictures earned from the saved roster, two pages with page 1
// first, the large view for earned pictures only, and the notice shown once per earned picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "story/gallery_script.h"
#include "tests/story/story_test_support.h"

namespace {

using storytest::pictureOf;

// The reference belongs to the running scene, so use it only while the café is loaded.
galleryscript& galleryOf(headless::Host& host) {
    return *host.object("gallerycanvas")->get<galleryscript>();
}

TEST(Gallery, PicturesAreEarnedFromTheSavedRoster) {
    struct Case {
        const char* counter;
        bool chapter8, chapter10;
    };
    // A picture is earned once the counter has passed its chapter: 9 gives the chapter 8 picture
    // and 11 adds the chapter 10 one. Counters 8 and 10 are the last values before each step.
    for (const Case c : {Case{"8", false, false}, Case{"9", true, false}, Case{"10", true, false},
                         Case{"11", true, true}}) {
        headless::Host host(cafetest::options());
        // Alan stays at 11 in every case, which gives him both pictures whatever Momo's counter
        // is.
        storytest::saveRoster(host,
                              {{"momo", {.counter = c.counter}}, {"alan", {.counter = "11"}}});
        ASSERT_TRUE(host.start("Level1"));
        host.frames(1);
        const auto& items = galleryOf(host).items;
        auto earned = [&](const char* name) {
            return std::find(items.begin(), items.end(), name) != items.end();
        };
        EXPECT_EQ(earned("momo_ch8"), c.chapter8) << c.counter;
        EXPECT_EQ(earned("momo_ch10"), c.chapter10) << c.counter;
        // A picture not yet earned keeps its place in the gallery but shows the shared locked
        // image.
        EXPECT_EQ(pictureOf(host, "momo1"), c.chapter8 ? "momo_ch8" : "gallery_locked");
        EXPECT_EQ(pictureOf(host, "momo2"), c.chapter10 ? "momo_ch10" : "gallery_locked");
        EXPECT_EQ(pictureOf(host, "alan2"), "alan_ch10");
        // Evan has no progress in this roster, so his place must stay locked.
        EXPECT_EQ(pictureOf(host, "evan1"), "gallery_locked");
        // Alan's two pictures plus one for each flag that is true: with counter 11 that is 2 + 1 +
        // 1 = 4. The exact size also catches duplicates and pictures earned by other characters.
        EXPECT_EQ(items.size(), 2u + c.chapter8 + c.chapter10);
    }
}

TEST(Gallery, OpensOnPageOneAndEachSwitchTurnsThePage) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    EXPECT_EQ(cafetest::layerOf(host, "gallerycanvas"), "Default");
    ASSERT_EQ(host.tap("btn_gallery"), "");
    EXPECT_EQ(cafetest::layerOf(host, "gallerycanvas"), "Convo");
    // Both groups are checked for either page, so a switch that shows the new pictures without
    // hiding the old ones fails. The page label must agree as well.
    auto pageShown = [&](int page) {
        const bool first = page == 1;
        for (const char* p : {"evan1", "evan2", "momo2", "udin1", "yuko2", "dona1", "stefan2"})
            if (host.object(p)->activeSelf() != first) return false;
        for (const char* p : {"tania1", "tania2", "alan1", "alan2"})
            if (host.object(p)->activeSelf() == first) return false;
        return storytest::textOf(host, "gallery_page") == std::to_string(page) + " / 2";
    };
    EXPECT_TRUE(pageShown(1));
    ASSERT_EQ(host.tap("btn_gallery_next"), "");
    EXPECT_TRUE(pageShown(2));
    ASSERT_EQ(host.tap("btn_gallery_prev"), "");
    EXPECT_TRUE(pageShown(1));
    ASSERT_EQ(host.tap("btn_close_gallerycanvas"), "");
    EXPECT_EQ(cafetest::layerOf(host, "gallerycanvas"), "Default");
}

TEST(Gallery, OnlyAnEarnedPictureOpensLarge) {
    headless::Host host(cafetest::options());
    // Counter 9 earns Momo's first picture but not her second, so one roster covers both outcomes.
    storytest::saveRoster(host, {{"momo", {.counter = "9"}}});
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    ASSERT_EQ(host.tap("btn_gallery"), "");
    // The tap itself succeeds on a locked picture. The refusal shows only in the large view
    // staying on the Default layer.
    ASSERT_EQ(host.tap("momo2"), "");  // not earned yet
    EXPECT_EQ(cafetest::layerOf(host, "gallery_view"), "Default");
    ASSERT_EQ(host.tap("momo1"), "");
    EXPECT_EQ(cafetest::layerOf(host, "gallery_view"), "Convo");
    EXPECT_EQ(pictureOf(host, "gallery_view_image"), "momo_ch8");
    ASSERT_EQ(host.tap("btn_close_gallery_view"), "");
    EXPECT_EQ(cafetest::layerOf(host, "gallery_view"), "Default");
    // A name the scene might pass that was never earned opens nothing either.
    ASSERT_EQ(host.press("gallerycanvas", "galleryscript.showPress", "alan_ch10"), "");
    EXPECT_EQ(cafetest::layerOf(host, "gallery_view"), "Default");
}

TEST(GalleryNotice, ShowsTheEarnedPictureOnceForFiveSecondsOnATurningShine) {
    const std::string dir = headless::makeTempDir("marubel-gallery-notice");
    {
        headless::HostOptions o = cafetest::options();
        o.dataDir = dir;
        headless::Host host(o);
        // The preference names the picture to announce and must be set before the café starts.
        host.prefs().setString("gallery", "momo_ch8");
        ASSERT_TRUE(host.start("Level1"));
        host.frames(1);
        ASSERT_TRUE(host.object("gallery_notice")->activeSelf());
        EXPECT_EQ(pictureOf(host, "gallery_unlock"), "momo_ch8");
        // Showing the notice uses up the key, which is why the second start below has nothing to
        // announce.
        EXPECT_FALSE(host.prefs().hasKey("gallery"));
        const float turned = host.object("gallery_notice_shine")->rotation();
        host.frames(10);
        // The shine turns by one degree a frame, downwards, so ten frames take off 10.
        EXPECT_FLOAT_EQ(host.object("gallery_notice_shine")->rotation(), turned - 10);
        // The frames already run count towards the five seconds: 4.7 s more stays just short of
        // the limit, and a further 0.3 s passes it.
        host.seconds(4.7);
        EXPECT_TRUE(host.object("gallery_notice")->activeSelf());
        host.seconds(0.3);
        EXPECT_FALSE(host.object("gallery_notice")->activeSelf());
    }
    {
        headless::HostOptions o = cafetest::options();
        // The same directory as the first host, so this start sees the preferences as that one
        // left them.
        o.dataDir = dir;
        headless::Host host(o);
        ASSERT_TRUE(host.start("Level1"));
        host.frames(1);
        EXPECT_FALSE(host.object("gallery_notice")->activeSelf());
    }
    // Runs after both inner scopes have closed, so no host still uses the directory.
    std::filesystem::remove_all(dir);
}

TEST(GalleryNotice, ItsCloseButtonHidesItAtOnce) {
    headless::Host host(cafetest::options());
    host.prefs().setString("gallery", "evan_ch10");
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    ASSERT_EQ(host.tap("btn_close_gallery_notice"), "");
    // Checked without running a frame after the tap: the button does not wait for the timer.
    EXPECT_FALSE(host.object("gallery_notice")->activeSelf());
}

}  // namespace
