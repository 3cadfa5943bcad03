// The conversation player through the game's chat scene with small fixture stories: which
// chapter object shows for the chapter keys, the flags set-up writes, taps and their lock, the
// slide, the end with the exit button, and the way out with and without an advert.
#include <gtest/gtest.h>

#include <string>

#include "tests/story/chat_test_support.h"

namespace {

using namespace chattest;

struct Shown {
    std::string key;
    int number;
    int lang;
    std::string chapter;  // the chapter object shown
    std::string gallery;  // "" = not written
    std::string ara;      // "" = not written
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.key << " " << s.number << " lang " << s.lang;
}

class ChapterChoice : public testing::TestWithParam<Shown> {};

TEST_P(ChapterChoice, ShowsTheChapterAndWritesItsFlags) {
    const Shown& c = GetParam();
    const std::string tag = c.key == "ara" ? "ara" : "momo";
    headless::Host host(withFixture(fixtureScene("chatUnderTest", tag)));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", c.key, c.number, c.lang)) << logText(host);
    engine::GameObject* shown = player(host).chapterShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), c.chapter);
    for (engine::GameObject* o : host.scene().findWithTag(tag))
        EXPECT_EQ(o == shown, true) << o->name() << " should be hidden";
    EXPECT_EQ(host.prefs().getString("gallery", ""), c.gallery);
    EXPECT_EQ(host.prefs().getString("ara", ""), c.ara);
    EXPECT_EQ(bubblesShown(host), 1);
    EXPECT_TRUE(host.log().contains("AT CONVO " + c.key + " " + std::to_string(c.lang) + " " +
                                    std::to_string(c.number)));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChapterChoice,
    testing::Values(Shown{"momo_w_f", 2, kEnglish, "chat_momo_1_en", "", ""},
                    Shown{"momo_w_f", 3, kIndonesian, "chat_momo_2_id", "", ""},
                    // Chapter 8 earns its gallery picture; the epilogue earns Ara's chapter.
                    // Neither is in the 3-chapter fixture, so the first momo object shows.
                    Shown{"momo_w_f", 9, kEnglish, "chat_momo_1_en", "momo_ch8", ""},
                    Shown{"momo_w_f", 11, kEnglish, "chat_momo_1_en", "", "momo"},
                    Shown{"ara", 4, kEnglish, "chat_ara_3_en", "udin_ch10", ""},
                    Shown{"ara", 2, kIndonesian, "chat_ara_1_id", "evan_ch10", ""}));

TEST(ConversationPlayer, ATouchAndAPointerPressInOneFrameShowOneBubble) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish));
    host.frames(1);
    EXPECT_EQ(host.tap("chatblocker"), "");  // a finger: a touch and a pointer press
    host.frames(1);
    EXPECT_EQ(bubblesShown(host), 2);
    EXPECT_TRUE(host.log().contains("Tap"));
    EXPECT_FALSE(host.log().contains("Click"));
}

// Bubble 1 waits at set-up and taps are taken at once; a shown bubble slides in from 112 units
// below in steps of 15 a frame and rests where the panel rests. A tap while it slides finishes
// the slide instead of showing the next bubble.
TEST(ConversationPlayer, ATapWhileABubbleSlidesInFinishesItsSlide) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish));
    engine::RectTransform& panel = *player(host).chapterShown()->child(0)->rect();
    host.frames(1);
    const float rest = panel.offsetMin.y;
    EXPECT_TRUE(player(host).waitingForTap());
    host.tap("chatblocker");
    host.frames(1);
    EXPECT_EQ(bubblesShown(host), 2);
    EXPECT_FALSE(player(host).waitingForTap());
    EXPECT_FLOAT_EQ(panel.offsetMin.y, rest - 112 + 15);
    host.tap("chatblocker");  // still sliding: the slide ends, no bubble more
    host.frames(1);
    EXPECT_EQ(bubblesShown(host), 2);
    EXPECT_FLOAT_EQ(panel.offsetMin.y, rest);
    EXPECT_TRUE(player(host).waitingForTap());
    host.tap("chatblocker");
    host.frames(8);
    EXPECT_EQ(bubblesShown(host), 3);
    EXPECT_FLOAT_EQ(panel.offsetMin.y, rest);  // a slide left alone ends at the rest too
    EXPECT_TRUE(host.object("chat_cue_shown")->activeSelf());
}

TEST(ConversationPlayer, TheLastTapShowsTheExitAndLaterTapsDoNothing) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish));
    EXPECT_EQ(host.object("btnexit")->localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(host.object("chatblocker")->activeSelf());
    EXPECT_EQ(playToEnd(host), 12);  // 11 more bubbles, then the tap that finds none
    EXPECT_EQ(host.object("btnexit")->localScale(), (engine::Vec3{3, 3, 1}));
    EXPECT_FALSE(host.object("chatblocker")->activeSelf());
    EXPECT_TRUE(player(host).finished());
    EXPECT_FALSE(host.object("chat_cue_shown")->activeSelf());
    const size_t sounds = host.audio().voices.size();
    host.tap("chat_bar");
    host.seconds(1);
    EXPECT_EQ(host.audio().voices.size(), sounds);
    EXPECT_EQ(bubblesShown(host), 12);
}

TEST(ConversationPlayer, SoundsPlayAtTheSavedVolumeSteps) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish));  // steps 2 and 3
    const auto& voices = host.audio().voices;
    ASSERT_GE(voices.size(), 2u);
    EXPECT_EQ(voices[0].clip, "music_story");
    EXPECT_FLOAT_EQ(voices[0].volume, 0.75f);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_EQ(voices[1].clip, "bubble");
    EXPECT_FLOAT_EQ(voices[1].volume, 0.5f);
}

TEST(ConversationPlayer, WithoutAnAdvertTheExitReturnsToTheCafeAtOnce) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo"), 1080, 1920,
                                    engine::HouseAds::Fill::Fail));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kIndonesian));
    ASSERT_EQ(playToEnd(host), 12);
    EXPECT_EQ(host.tap("btnexit"), "");
    EXPECT_TRUE(host.log().contains("Interstitial is not ready yet"));
    EXPECT_EQ(host.audio().voices.back().clip, "click");
    host.frames(1);
    EXPECT_EQ(host.object("canvas_loading")->layer(), "Convo");
    host.tap("btnexit");  // a second press while loading starts nothing more
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "Level1");
}

TEST(ConversationPlayer, WithAnAdvertTheCafeReturnsWhenTheInterstitialCloses) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish));
    ASSERT_EQ(playToEnd(host), 12);
    EXPECT_EQ(host.tap("btnexit"), "");
    host.frames(1);
    EXPECT_TRUE(host.ads().isShowing(engine::AdKind::Interstitial));
    host.seconds(2);
    EXPECT_EQ(host.sceneName(), "chatUnderTest");
    host.seconds(5);
    EXPECT_TRUE(host.log().contains("HandleInterstitialClosed event received"));
    EXPECT_EQ(host.sceneName(), "Level1");
}

TEST(ConversationPlayer, TheIntroductionsPickByLanguageAndLeadToTheTutorial) {
    for (int lang : {kEnglish, kIndonesian}) {
        engine::SceneSource intro = fixtureScene("introUnderTest", "ara", "ConvIntro");
        intro.params["object"] = {{"en", "chat_ara_1"}, {"id", "chat_ara_0"}};
        intro.params["chapters"] = 1;
        intro.params["story"] = std::string(MARUBEL_TEST_DATA) + "/story/intro";
        headless::Host host(withFixture(intro));
        saveLanguage(host, lang);
        ASSERT_TRUE(host.start("introUnderTest")) << logText(host);
        EXPECT_EQ(player(host).chapterShown()->name(),
                  lang == kEnglish ? "chat_ara_1" : "chat_ara_0");
        EXPECT_FALSE(host.object(lang == kEnglish ? "chat_ara_0" : "chat_ara_1")->activeSelf());
        EXPECT_FALSE(host.prefs().hasKey("gallery"));
        ASSERT_GT(playToEnd(host), 0);
        EXPECT_EQ(host.tap("btnexit"), "");
        host.seconds(1);
        EXPECT_EQ(host.sceneName(), "tutorial");
    }
}

}  // namespace
