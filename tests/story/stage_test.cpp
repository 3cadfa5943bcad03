// The stage behind a chapter: it opens on the chapter's backdrop, a later backdrop line fades
// the next picture in from its bubble on, and the real chapters open on the backdrops their
// story files name. A chapter key that names no story shows no bubble at all, only the exit.
#include <gtest/gtest.h>

#include <string>

#include "engine/widgets.h"
#include "story/chapter_stage.h"
#include "tests/story/chat_test_support.h"

namespace {

using namespace chattest;

ChapterStage& stageOf(headless::Host& host, const std::string& tag) {
    return *host.object("chat_backdrop_" + tag)->get<ChapterStage>();
}

TEST(ChapterStage, OpensOnTheChapterBackdropAndFadesToTheNextOneWhereTheStoryChangesIt) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish)) << logText(host);
    ChapterStage& stage = stageOf(host, "momo");
    EXPECT_EQ(stage.shown(), "backdrop_cafe_day");
    EXPECT_EQ(stage.front->picture, "backdrop_cafe_day");
    EXPECT_FLOAT_EQ(stage.front->color.a, 1);
    // Bubbles 2 to 5 stay in the café; bubble 6 steps out into the rain.
    while (bubblesShown(host) < 5) {
        ASSERT_EQ(host.tap("chatblocker"), "");
        host.seconds(0.6);
    }
    EXPECT_EQ(stage.shown(), "backdrop_cafe_day");
    ASSERT_EQ(host.tap("chatblocker"), "");
    host.frames(1);
    EXPECT_EQ(stage.front->picture, "backdrop_street_rain");
    EXPECT_EQ(stage.back->picture, "backdrop_cafe_day");
    EXPECT_LT(stage.front->color.a, 0.2f);
    host.seconds(1);
    EXPECT_FLOAT_EQ(stage.front->color.a, 1);
}

TEST(ChapterStage, RealChaptersOpenOnTheBackdropTheirStoryNames) {
    const struct {
        std::string scene, key;
        int number;
        std::string backdrop;
    } cases[] = {
        {"evan_w_fConvEN", "evan_w_f", 2, "backdrop_street_rain"},
        {"evan_w_fConvID", "evan_w_f", 6, "backdrop_square"},
        {"momo_w_fConvEN", "momo_w_f", 5, "backdrop_cafe_rain"},
        {"araConvID", "ara", 3, "backdrop_cafe_night"},
    };
    for (const auto& c : cases) {
        headless::Host host(headless::HostOptions{});
        ASSERT_TRUE(startChapter(host, c.scene, c.key, c.number,
                                 c.scene.ends_with("EN") ? kEnglish : kIndonesian))
            << c.scene;
        const std::string tag = c.key.substr(0, c.key.find('_'));
        EXPECT_EQ(stageOf(host, tag).shown(), c.backdrop) << c.scene << " " << c.number;
        EXPECT_FALSE(host.log().contains("missing picture")) << logText(host);
    }
}

// The key is checked against the stories: one that names none leaves every chapter hidden.
TEST(ConversationPlayer, AKeyThatNamesNoStoryShowsNoBubbleOnlyTheExit) {
    headless::Host host(headless::HostOptions{});
    ASSERT_TRUE(startChapter(host, "momo_w_fConvEN", "nobody", 3, kEnglish));
    int shown = 0;
    for (const auto& o : host.scene().objects())
        if (o->name().starts_with("chat_momo_") && o->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(exitShown(host));
    EXPECT_EQ(host.tap("btnexit"), "");
}

}  // namespace
