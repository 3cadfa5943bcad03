// The chapter reader as a player uses it: the title card that opens each chapter, the back-log
// a drag or the wheel scrolls (taps on it bring the newest back instead of reading on),
// auto-play at a pace set by each bubble's length, and the close button and the back key that
// ask before leaving, leaving keeping what opening the chapter recorded.
#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "engine/layout.h"
#include "story/auto_play.h"
#include "story/backlog_scroll.h"
#include "story/title_card.h"
#include "tests/story/chat_test_support.h"

namespace {

using namespace chattest;

TitleCard& card(headless::Host& host) {
    return *host.object("chat_title_card")->get<TitleCard>();
}

BacklogScroll& backlog(headless::Host& host) {
    return *host.object("chatcanvas")->get<BacklogScroll>();
}

std::string textOf(headless::Host& host, const std::string& name) {
    return host.object(name)->get<engine::Text>()->text;
}

bool shown(headless::Host& host, const std::string& name) {
    engine::GameObject* o = host.object(name);
    return o && o->activeInHierarchy();
}

// A finger pressed at y, moved to y + dy in ten frames and lifted (device pixels, y down).
void drag(headless::Host& host, float y, float dy) {
    engine::Input& in = host.game().input();
    in.pointerDown({540, y});
    host.frames(1);
    for (int i = 1; i <= 10; ++i) {
        in.pointerMove({540, y + dy * static_cast<float>(i) / 10});
        host.frames(1);
    }
    in.pointerUp({540, y + dy});
    host.frames(1);
}

void readBubbles(headless::Host& host, int count) {
    while (bubblesShown(host) < count) {
        ASSERT_EQ(host.tap("chatblocker"), "");
        host.seconds(0.3);
    }
}

TEST(Reader, ATitleCardOpensEachChapterAndLiftsByItselfOrAtATap) {
    const struct {
        std::string scene;
        int lang;
        std::string number, title;
    } cases[] = {
        {"evan_w_fConvEN", kEnglish, "Chapter 3", "Drunk Customer"},
        {"evan_w_fConvID", kIndonesian, "Bab 3", "Pelanggan Mabuk"},
    };
    for (const auto& c : cases) {
        headless::Host host(headless::HostOptions{});
        ASSERT_TRUE(openChapter(host, c.scene, "evan_w_f", 4, c.lang));
        EXPECT_TRUE(card(host).isOpen());
        EXPECT_EQ(textOf(host, "chat_title_card_number"), c.number);
        EXPECT_EQ(textOf(host, "chat_title_card_name"), c.title);
        EXPECT_EQ(engine::pictureOf(*host.object("chat_title_card_portrait")),
                  "portrait_evan_happy");
        EXPECT_EQ(bubblesShown(host), 1);  // waiting under the card
        EXPECT_FALSE(player(host).waitingForTap());
        host.seconds(2.4);
        EXPECT_TRUE(card(host).isOpen());
        host.seconds(0.2);
        EXPECT_FALSE(card(host).isOpen());
        host.seconds(0.4);
        EXPECT_FALSE(shown(host, "chat_title_card"));
        EXPECT_TRUE(player(host).waitingForTap());
    }
    // A tap lifts it at once and reads nothing on.
    headless::Host host(headless::HostOptions{});
    ASSERT_TRUE(openChapter(host, "momo_w_fConvEN", "momo_w_f", 2, kEnglish));
    ASSERT_EQ(host.tap("chatblocker"), "");
    host.frames(1);
    EXPECT_FALSE(card(host).isOpen());
    EXPECT_EQ(bubblesShown(host), 1);
    // An introduction is no numbered chapter: its card has the title alone.
    headless::Host intro(headless::HostOptions{});
    saveLanguage(intro, kEnglish);
    ASSERT_TRUE(intro.start("araIntroduced"));
    EXPECT_TRUE(card(intro).isOpen());
    EXPECT_FALSE(shown(intro, "chat_title_card_number"));
    EXPECT_EQ(textOf(intro, "chat_title_card_name"), "Welcome to Marubel");
}

TEST(Reader, TheBackLogScrollsByDragAndWheelAndTapsOnItDoNotReadOn) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish));
    readBubbles(host, 10);
    host.seconds(0.5);
    engine::RectTransform& panel = *player(host).chapterShown()->child(0)->rect();
    const float rest = panel.offsetMin.y;
    drag(host, 800, 600);  // down: older bubbles come into view
    EXPECT_FLOAT_EQ(backlog(host).scroll(), 600);
    EXPECT_FLOAT_EQ(panel.offsetMin.y, rest - 600);
    EXPECT_FALSE(player(host).waitingForTap());
    EXPECT_FALSE(host.object("chat_cue_shown")->activeSelf());
    ASSERT_EQ(host.tap("chatblocker"), "");  // back to the newest, nothing read on
    host.frames(1);
    EXPECT_EQ(bubblesShown(host), 10);
    EXPECT_FLOAT_EQ(backlog(host).scroll(), 0);
    // The wheel turned towards the start goes back; towards the end stops at the newest.
    host.game().input().addWheel(-300);
    host.frames(1);
    EXPECT_FLOAT_EQ(backlog(host).scroll(), 300);
    host.game().input().addWheel(1000);
    host.frames(1);
    EXPECT_FLOAT_EQ(backlog(host).scroll(), 0);
    // As far back as it goes, the first bubble's top meets the header's edge.
    drag(host, 300, 5000);
    drag(host, 300, 5000);
    const auto vp = host.game().viewport();
    const auto first = engine::canvasRect(*host.object("chat_momo_1_en_1"), vp);
    ASSERT_TRUE(first);
    // (The stack keeps its spacing above the top bubble.)
    EXPECT_GT(first->y + first->h, 1920 - 190 - 30);
    EXPECT_LE(first->y + first->h, 1920 - 190);
    drag(host, 1200, -20000);  // up again: it stops at the newest
    EXPECT_FLOAT_EQ(backlog(host).scroll(), 0);
    EXPECT_TRUE(player(host).waitingForTap());
}

TEST(Reader, AutoPlayReadsOnAtThePaceOfEachBubbleAndStopsAtTheEnd) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish));
    auto& autoPlay = *host.object("chat_auto")->get<AutoPlay>();
    ASSERT_EQ(host.tap("chat_auto"), "");
    EXPECT_TRUE(autoPlay.on());
    EXPECT_EQ(host.prefs().getInt("chatAutoPlay", 0), 1);
    EXPECT_EQ(engine::pictureOf(*host.object("chat_auto_icon")), "chat_auto_on");
    // "The café opens its doors.": 25 characters, 1.4 s + 0.045 s each.
    host.seconds(2.4);
    EXPECT_EQ(bubblesShown(host), 1);
    host.seconds(0.2);
    EXPECT_EQ(bubblesShown(host), 2);
    // A long bubble waits longer than a short one.
    const float shortWait = autoPlay.readingSeconds(*host.object("chat_momo_1_en_2"));
    const float longWait = autoPlay.readingSeconds(*host.object("chat_momo_1_en_4"));
    EXPECT_GT(longWait, shortWait + 4);
    // It waits while the back-log is scrolled back.
    ASSERT_EQ(host.tap("chat_auto"), "");
    readBubbles(host, 10);
    ASSERT_EQ(host.tap("chat_auto"), "");
    drag(host, 600, 300);
    EXPECT_FLOAT_EQ(backlog(host).scroll(), 300);
    host.seconds(12);
    EXPECT_EQ(bubblesShown(host), 10);
    ASSERT_EQ(host.tap("chatblocker"), "");
    host.seconds(80);
    EXPECT_TRUE(exitShown(host));
    EXPECT_EQ(host.sceneName(), "chatUnderTest");  // it stops at the end, and stays
    EXPECT_EQ(bubblesShown(host), 12);
}

// A chapter left early keeps exactly what opening it recorded: Momo's chapter 8 wrote its
// gallery picture at set-up, and the café shows it on return.
TEST(Reader, TheCloseButtonAndTheBackKeyAskBeforeLeavingAndLeavingKeepsWhatOpeningRecorded) {
    headless::Host host(headless::HostOptions{});
    ASSERT_TRUE(startChapter(host, "momo_w_fConvEN", "momo_w_f", 9, kEnglish));
    EXPECT_EQ(host.prefs().getString("gallery", ""), "momo_ch8");
    EXPECT_FALSE(shown(host, "chat_leave"));
    ASSERT_EQ(host.tap("chat_close"), "");
    EXPECT_TRUE(shown(host, "chat_leave"));
    EXPECT_EQ(textOf(host, "chat_leave_question"),
              "Leave this chapter? You can read it again from the story page.");
    EXPECT_FALSE(player(host).waitingForTap());
    host.backKey();  // the back key keeps reading
    EXPECT_FALSE(shown(host, "chat_leave"));
    EXPECT_EQ(host.sceneName(), "momo_w_fConvEN");
    host.frames(2);
    host.backKey();  // and asks again
    EXPECT_TRUE(shown(host, "chat_leave"));
    ASSERT_EQ(host.tap("btn_leave_go"), "");
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "Level1");
    EXPECT_FALSE(host.ads().isShowing(engine::AdKind::Interstitial));
    EXPECT_EQ(engine::pictureOf(*host.object("gallery_unlock")), "momo_ch8");
}

TEST(Reader, TheLeaveDialogSpeaksThePlayersLanguage) {
    headless::Host host(headless::HostOptions{});
    ASSERT_TRUE(startChapter(host, "momo_w_fConvID", "momo_w_f", 3, kIndonesian));
    host.backKey();
    EXPECT_TRUE(shown(host, "chat_leave"));
    EXPECT_EQ(textOf(host, "chat_leave_question"),
              "Tinggalkan bab ini? Kamu bisa membacanya lagi dari halaman cerita.");
    EXPECT_EQ(textOf(host, "btn_leave_go_label"), "Keluar");
    EXPECT_EQ(textOf(host, "btn_leave_stay_label"), "Lanjut baca");
    ASSERT_EQ(host.tap("btn_leave_stay"), "");
    EXPECT_FALSE(shown(host, "chat_leave"));
}

// The introductions belong to the tutorial: read to their end, with no way out before it.
TEST(Reader, AnIntroductionOffersNoWayOutButItsEnd) {
    headless::Host host(headless::HostOptions{});
    saveLanguage(host, kEnglish);
    ASSERT_TRUE(host.start("evanIntro"));
    EXPECT_FALSE(shown(host, "chat_close"));
    host.backKey();
    EXPECT_FALSE(shown(host, "chat_leave"));
    EXPECT_EQ(host.sceneName(), "evanIntro");
}

}  // namespace
