// The story pages of the real café: chapter entries open by the chapter counter and never shut,
// an open entry plays its chapter in the chosen language, a locked one only logs, the titles
// follow the language when the café's options close, and Ara's chapter icon offers her chapter
// ten seconds after the café starts.
#include <gtest/gtest.h>

#include "tests/story/story_test_support.h"

namespace {

using storytest::locked;

// A counter of c opens entries 1 to c - 1: counter 1 opens none, 4 opens the first three, and 11
// is needed for all ten.
TEST(StoryPages, EntriesOpenByTheChapterCounter) {
    struct Case {
        int counter;
        int open;  // entries 1 to `open` are open, the others locked
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 3}, Case{10, 9}, Case{11, 10}}) {
        // Each case gets its own host, since an entry opened under one counter would stay open in
        // the next.
        headless::Host host(cafetest::options());
        storytest::saveRoster(host, {{"momo", {.counter = std::to_string(c.counter)}}});
        ASSERT_TRUE(host.start("Level1"));
        host.frames(1);
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(locked(host, "momo", n), n > c.open)
                << "counter " << c.counter << " entry " << n;
            EXPECT_TRUE(locked(host, "evan", n)) << "Evan's page follows Evan's counter";
        }
    }
}

TEST(StoryPages, AnEntryOpensWithinTheFrameTheCounterReachesItAndNeverShutsAgain) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    EXPECT_TRUE(locked(host, "udin", 1));
    cafetest::floorOf(host).roster()[7].chapter = 3;
    host.frames(1);
    EXPECT_FALSE(locked(host, "udin", 1));
    EXPECT_FALSE(locked(host, "udin", 2));
    EXPECT_TRUE(locked(host, "udin", 3));
    cafetest::floorOf(host).roster()[7].chapter = 1;
    host.frames(5);
    EXPECT_FALSE(locked(host, "udin", 2));
}

// Tapping Momo's entry 3 with her counter at 4 plays her chapter 3 (chapter number 4).
TEST(StoryPages, AnOpenEntryStoresTheChapterAndLoadsItsSceneInTheLanguage) {
    // Language 1 is English and 0 is Indonesian; the scene name is the character's key with the
    // matching ending.
    for (const auto& [lang, scene] :
         {std::pair{1, "momo_w_fConvEN"}, std::pair{0, "momo_w_fConvID"}}) {
        headless::Host host(cafetest::options());
        storytest::saveRoster(host, {{"momo", {.counter = "4"}}}, lang);
        ASSERT_TRUE(host.start("Level1"));
        host.frames(1);
        // The page is put on its visible layer directly instead of being opened through the café.
        host.object("canvas_momo")->setLayer("Convo");
        ASSERT_EQ(host.tap(storytest::entry("momo", 3)), "");
        EXPECT_EQ(host.prefs().getString("convochar"), "momo_w_f");
        // The stored number is one above the entry, so entry 3 gives 4. That is also the lowest
        // counter at which the entry is open.
        EXPECT_EQ(host.prefs().getInt("convostory"), 4);
        // The loading canvas comes up a frame after the tap and the chapter scene replaces the
        // café later, hence the two separate waits.
        host.frames(1);
        EXPECT_EQ(cafetest::layerOf(host, "canvas_loading"), "Convo");
        host.seconds(1);
        EXPECT_EQ(host.sceneName(), scene);
    }
}

TEST(StoryPages, ALockedEntryOnlyLogs) {
    headless::Host host(cafetest::options());
    storytest::saveRoster(host, {{"momo", {.counter = "4"}}});
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    host.object("canvas_momo")->setLayer("Convo");
    // With the counter at 4 entry 3 is the last open one, so entry 4 is the nearest locked one.
    ASSERT_EQ(host.tap(storytest::entry("momo", 4)), "");
    EXPECT_TRUE(host.log().contains("LOCKED"));
    EXPECT_FALSE(host.prefs().hasKey("convochar"));
    EXPECT_FALSE(host.prefs().hasKey("convostory"));
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "Level1");
    // A chapter number outside the page's ten opens nothing either.
    for (const char* story : {"1", "12"})
        ASSERT_EQ(host.press("canvas_momo", "CanvasMomoScript.AccessStory", story), "");
    // Entries 1 to 10 stand for chapter numbers 2 to 11, so 1 and 12 lie just outside at either
    // end. The wait is as long as the one in which an open entry changes the scene.
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "Level1");
}

TEST(StoryPages, TitlesSwitchLanguageWhenTheOptionsClose) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    EXPECT_EQ(storytest::title(host, "evan", 1), "The Street Busker");
    EXPECT_EQ(storytest::title(host, "alan", 3), "Which One of Us Is the Adult?");
    EXPECT_EQ(storytest::textOf(host, "canvas_evan/1/1/0"), "Evan's Story");
    EXPECT_EQ(
        storytest::textOf(host, "tania_desc"),
        "A high-school teacher from the public school nearby. She seems to love her job very much");

    ASSERT_EQ(host.press("Main Camera", "HalamanManager.Option1"), "");
    ASSERT_EQ(host.tap("btn_idn"), "");
    ASSERT_EQ(host.tap("btn_close_Options"), "");
    EXPECT_EQ(storytest::title(host, "evan", 1), "Musisi Jalanan");
    EXPECT_EQ(storytest::title(host, "yuko", 1), "Gadis yang Sedang Jatuh Cinta");
    EXPECT_EQ(storytest::title(host, "alan", 10), "Epilog");
    for (int n : {6, 7})
        EXPECT_EQ(storytest::title(host, "yuko", n), "-");
    EXPECT_EQ(storytest::textOf(host, "canvas_evan/1/1/0"), "Kisah Evan");
    EXPECT_EQ(storytest::textOf(host, "tania_desc"),
              "Guru SMA Negeri di dekat Marubel. Kelihatannya sangat mencintai pekerjaannya");
    EXPECT_EQ(storytest::textOf(host, "alan_desc"),
              "Pelanggan muda yang ingin sekali dianggap sudah dewasa");

    ASSERT_EQ(host.press("Main Camera", "HalamanManager.Option1"), "");
    ASSERT_EQ(host.tap("btn_eng"), "");
    ASSERT_EQ(host.tap("btn_close_Options"), "");
    EXPECT_EQ(storytest::title(host, "yuko", 6), "-");
    EXPECT_EQ(storytest::title(host, "yuko", 8), "Turning Point");
}

// Each page says what opens its next chapter, from the café's own rules: the satisfaction the
// chapter needs, or that it comes with the next visit, and the story food that caps it with
// what opens that food.
TEST(StoryPages, ThePageSaysWhatOpensTheNextChapter) {
    struct Case {
        std::string tag;
        int row;
        int satisfaction, level, counter;
        bool flag1, flag2;
        std::string says;
    };
    const Case cases[] = {
        {"evan", 4, 0, 1, 1, false, false, "Chapter 1: satisfaction 0 of 1"},
        // Evan's chapter 3 needs 6 points; his first cap of 6 waits for brown sugar tea.
        {"evan", 4, 5, 3, 3, false, false,
         "Chapter 3: satisfaction 5 of 6\nNeeds Brown Sugar Tea (Black Tea Lv\u00a05)"},
        {"evan", 4, 5, 3, 3, true, false, "Chapter 3: satisfaction 5 of 6"},
        {"evan", 4, 24, 9, 9, true, false,
         "Chapter 9: satisfaction 24 of 28\nNeeds Caffe Latte (Americano Lv\u00a05)"},
        {"yuko", 6, 27, 9, 9, true, false,
         "Chapter 9: satisfaction 27 of 28\nNeeds Infused Water (shop recipe)"},
        {"evan", 4, 6, 4, 3, true, false, "Chapter 3 comes at the end of Evan's next visit"},
        {"momo", 5, 40, 11, 11, true, true, "Every chapter is open"},
    };
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    for (const Case& c : cases) {
        cafe::Guest& g = cafetest::floorOf(host).roster()[c.row];
        g.satisfaction = c.satisfaction;
        g.storyLevel = c.level;
        g.chapter = c.counter;
        g.unlock1 = c.flag1;
        g.unlock2 = c.flag2;
        host.frames(1);
        EXPECT_EQ(storytest::textOf(host, c.tag + "_next_chapter"), c.says);
    }
    // In Indonesian, and again after switching back in the café's options.
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.Option1"), "");
    ASSERT_EQ(host.tap("btn_idn"), "");
    ASSERT_EQ(host.tap("btn_close_Options"), "");
    cafe::Guest& evan = cafetest::floorOf(host).roster()[4];
    evan.satisfaction = 5;
    evan.storyLevel = 3;
    evan.chapter = 3;
    evan.unlock1 = false;
    host.frames(1);
    EXPECT_EQ(storytest::textOf(host, "evan_next_chapter"),
              "Bab 3: kepuasan 5 dari 6\nPerlu Teh Gula Merah (Teh Hitam Lv\u00a05)");
    EXPECT_EQ(storytest::textOf(host, "momo_next_chapter"), "Semua bab sudah terbuka");
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.Option1"), "");
    ASSERT_EQ(host.tap("btn_eng"), "");
    ASSERT_EQ(host.tap("btn_close_Options"), "");
    EXPECT_EQ(storytest::textOf(host, "momo_next_chapter"), "Every chapter is open");
}

// Ara's page: her chapter about a guest opens with that guest's epilogue and plays again at a
// tap; it says whose epilogue opens the next; its words follow the language.
TEST(AraPage, ItsChaptersOpenByTheirGuestsEpiloguesAndPlayAgainAtATap) {
    headless::Host host(cafetest::options());
    storytest::saveRoster(
        host,
        {{"momo", {.counter = "11"}}, {"udin", {.counter = "11"}}, {"evan", {.counter = "5"}}});
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    EXPECT_TRUE(locked(host, "ara", 1));  // Evan's epilogue is still to come
    EXPECT_FALSE(locked(host, "ara", 2));
    EXPECT_FALSE(locked(host, "ara", 3));
    for (int n = 4; n <= 8; ++n)
        EXPECT_TRUE(locked(host, "ara", n)) << n;
    EXPECT_EQ(storytest::title(host, "ara", 3), "The Cook's Usual");
    EXPECT_EQ(storytest::textOf(host, "ara_next_chapter"), "Chapter 1 opens after Evan's epilogue");
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.Option1"), "");
    ASSERT_EQ(host.tap("btn_idn"), "");
    ASSERT_EQ(host.tap("btn_close_Options"), "");
    EXPECT_EQ(storytest::title(host, "ara", 3), "Pesanan Biasa Sang Koki");
    EXPECT_EQ(storytest::textOf(host, "ara_next_chapter"), "Bab 1 terbuka setelah epilog Evan");
    ASSERT_EQ(host.tap("btn_customer"), "");
    ASSERT_EQ(host.tap("btn_ara_story"), "");
    ASSERT_EQ(host.tap(storytest::entry("ara", 3)), "");
    EXPECT_EQ(host.prefs().getString("convochar"), "ara");
    EXPECT_EQ(host.prefs().getInt("convostory"), 4);
    host.seconds(1);
    ASSERT_EQ(host.sceneName(), "araConvID");
    // Read from her page, it earns its picture as from her icon.
    EXPECT_EQ(host.prefs().getString("gallery"), "udin_ch10");
}

// Two epilogues read before her icon is used: it offers the earlier of her two chapters, and
// once that one has been opened, the other.
TEST(AraIcon, OffersHerEarliestUnreadChapterSoNoneIsLost) {
    headless::Host host(cafetest::options());
    storytest::saveRoster(host, {{"yuko", {.counter = "11"}}, {"alan", {.counter = "11"}}});
    host.prefs().setString("ara", "alan");  // the last epilogue read
    ASSERT_TRUE(host.start("Level1"));
    host.seconds(10.5);
    ASSERT_TRUE(host.object("cat")->activeSelf());
    ASSERT_EQ(host.tap("cat"), "");
    EXPECT_EQ(host.prefs().getInt("convostory"), 5);  // Yuko's: Ara's chapter 4
    host.seconds(1);
    ASSERT_EQ(host.sceneName(), "araConvEN");
    EXPECT_EQ(host.prefs().getString("gallery"), "yuko_ch10");
    host.press("chat_title_card", "TitleCard.close");
    ASSERT_EQ(host.tap("chat_close"), "");
    ASSERT_EQ(host.tap("btn_leave_go"), "");  // left early: still read
    host.seconds(1);
    ASSERT_EQ(host.sceneName(), "Level1");
    host.seconds(10.5);
    ASSERT_TRUE(host.object("cat")->activeSelf());
    ASSERT_EQ(host.tap("cat"), "");
    EXPECT_EQ(host.prefs().getInt("convostory"), 9);  // then Alan's
}

TEST(AraIcon, StaysHiddenWithoutAWaitingChapter) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    // Twelve seconds is past the ten-second delay, so a hidden icon means that nothing was
    // offered, not that it is still to come.
    host.seconds(12);
    EXPECT_FALSE(host.object("catara")->activeSelf());
    EXPECT_FALSE(host.object("cat")->activeSelf());
}

TEST(AraIcon, AppearsTenSecondsAfterTheCafeStartsAndPlaysAraChapterAboutTheCharacter) {
    // The character named in the preference decides the chapter number of Ara's story, and the
    // language decides only the scene.
    struct Case {
        const char* character;
        int chapter;
        int lang;
        const char* scene;
    };
    for (const Case c : {Case{"evan", 2, 1, "araConvEN"}, Case{"yuko", 5, 0, "araConvID"},
                         Case{"alan", 9, 1, "araConvEN"}}) {
        headless::Host host(cafetest::options());
        storytest::saveRoster(host, {}, c.lang);
        // The waiting chapter is stored before the café starts, as a finished story would have
        // left it.
        host.prefs().setString("ara", c.character);
        ASSERT_TRUE(host.start("Level1"));
        host.frames(1);
        EXPECT_EQ(cafetest::layerOf(host, "catara"), "Default");
        // One frame plus 9.9 s stays just short of ten seconds, and the further 0.2 s goes past
        // it.
        host.seconds(9.9);
        EXPECT_FALSE(host.object("cat")->activeSelf()) << c.character;
        host.seconds(0.2);
        ASSERT_TRUE(host.object("cat")->activeSelf()) << c.character;
        EXPECT_EQ(cafetest::layerOf(host, "catara"), "Character");
        EXPECT_EQ(storytest::pictureOf(host, "content_cat"), "conv");
        ASSERT_EQ(host.tap("cat"), "");
        EXPECT_EQ(host.prefs().getString("convochar"), "ara");
        EXPECT_EQ(host.prefs().getInt("convostory"), c.chapter);
        // Taking the offer uses it up: the key is removed, so the same chapter isn't offered on
        // the next visit.
        EXPECT_FALSE(host.prefs().hasKey("ara"));
        host.seconds(1);
        EXPECT_EQ(host.sceneName(), c.scene);
    }
}

TEST(AraIcon, AValueNamingNoCharacterOffersNothing) {
    headless::Host host(cafetest::options());
    host.prefs().setString("ara", "kireva");
    ASSERT_TRUE(host.start("Level1"));
    host.seconds(11);
    EXPECT_FALSE(host.object("cat")->activeSelf());
    // Only an accepted offer clears the key; a name that matches no character is left as it was.
    EXPECT_TRUE(host.prefs().hasKey("ara"));
}

}  // namespace
