// Story unlocks in the real café "Level1": a story character who has eaten everything turns its
// satisfaction into a story level; a level ahead of its chapter counter shows the chapter
// balloon with its banners and red dot, and the balloon's tap opens the chapter scene, which
// leads back to the café. Also the old "lvl0" level and the unlock setters' log lines.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/cafe/cafe_test_support.h"
#include "tests/story/chat_test_support.h"
#include "ui/notif_script.h"
#include "ui/reddotscript.h"

namespace {

using cafetest::floorOf;
using Row = cafe::GuestCells;

nrbf::SaveChara initialRecord() {
    return cafe::newRosterRecord();
}

std::vector<std::optional<std::string>>& rowOf(nrbf::SaveChara& record, int row) {
    nrbf::Texts* lists[] = {&record.npc1, &record.npc2,   &record.npc3,  &record.npc4,
                            &record.evan, &record.momo,   &record.yuko,  &record.udin,
                            &record.dona, &record.stefan, &record.tania, &record.alan};
    return **lists[row];
}

// A story character on seat 0 at the end of its visit: everything ordered has been eaten.
struct VisitEnd {
    int row;
    std::string satisfaction, level, counter;
    int lang = 1;
};

void save(headless::Host& host, const VisitEnd& v) {
    nrbf::SaveChara record = initialRecord();
    auto& cells = rowOf(record, v.row);
    cells[cafe::kInsideCell] = "active";
    cells[cafe::kSeatCell] = "0";
    cells[cafe::kOrdersLeftCell] = "0";
    cells[cafe::kFirstOrderCell] = "espresso";
    cells[cafe::kSatisfactionCell] = v.satisfaction;
    cells[cafe::kStoryLevelCell] = v.level;
    cells[cafe::kChapterCell] = v.counter;
    ASSERT_TRUE(cafetest::store(host).save(record));
    ASSERT_TRUE(cafetest::store(host).save(
        nrbf::MainSettingSave{.langSetting = v.lang, .soundSetting = 1, .bgmSetting = 1}));
}

using Banner = std::tuple<std::string, std::string, std::string>;  // title, content, picture

// Plays `seconds` and returns the banners shown meanwhile, in order.
std::vector<Banner> bannersDuring(headless::Host& host, double seconds) {
    auto& notif = *host.object("notifCanvas")->get<NotifScript>();
    std::vector<Banner> shown;
    bool wasShowing = false;
    for (int f = 0; f < seconds * 60; ++f) {
        host.frames(1);
        const bool showing = notif.timer == NotifScript::Showing;
        // One banner may follow another in the frame it closes.
        const Banner now{notif.notifTitle->text, notif.notifContent->text,
                         notif.notifImage->picture};
        if (showing && (!wasShowing || now != shown.back())) shown.push_back(now);
        wasShowing = showing;
    }
    return shown;
}

std::string request(headless::Host& host, int seat) {
    engine::GameObject* balloon = host.object("baloon" + std::to_string(seat + 1));
    return balloon->activeSelf() ? engine::pictureOf(*balloon->child(0)) : "";
}

bool dotLit(headless::Host& host, const std::string& key) {
    for (const auto& row : host.object("Main Camera")->get<reddotscript>()->notifchar)
        if (row.key == key) return row.state == "1";
    return false;
}

struct ChapterCase {
    VisitEnd visit;
    std::vector<Banner> banners;
    std::string dot, scene;
    int nextChapter;
    std::string balloonBack = "coin";  // what it asks for when the café is entered again
};

class ChapterBalloon : public testing::TestWithParam<ChapterCase> {};

TEST_P(ChapterBalloon, AnnouncesTheChapterAndItsTapOpensTheChapterSceneWhichLeadsBack) {
    const ChapterCase& c = GetParam();
    headless::Host host(cafetest::options());
    save(host, c.visit);
    ASSERT_TRUE(host.start("Level1"));
    CharacterScript& floor = floorOf(host);
    // The short wait of a customer seated again, then the chapter balloon's second.
    EXPECT_EQ(bannersDuring(host, 10), c.banners);
    EXPECT_EQ(request(host, 0), "conv");
    EXPECT_TRUE(dotLit(host, c.dot));
    const std::string level = cafetest::live(floor)[c.visit.row][cafe::kStoryLevelCell];

    // The balloon opens the start card; "Later" keeps the balloon and moves nothing.
    EXPECT_EQ(host.tap("baloon1"), "");
    EXPECT_EQ(cafetest::layerOf(host, "chapter_card"), "Convo");
    EXPECT_FALSE(host.prefs().hasKey("convostory"));
    const std::string before = std::to_string(c.nextChapter - 1);
    EXPECT_EQ(cafetest::live(floor)[c.visit.row][cafe::kChapterCell], before);
    EXPECT_EQ(host.tap("btn_chapter_later"), "");
    EXPECT_EQ(cafetest::layerOf(host, "chapter_card"), "Default");
    EXPECT_EQ(request(host, 0), "conv");
    EXPECT_EQ(cafetest::live(floor)[c.visit.row][cafe::kChapterCell], before);
    EXPECT_EQ(host.tap("baloon1"), "");
    EXPECT_EQ(host.tap("btn_chapter_read"), "");
    const std::string& walkFront = cafetest::live(floor)[c.visit.row][cafe::kWalkFrontCell];
    EXPECT_EQ(host.prefs().getInt("convostory"), c.nextChapter);
    EXPECT_EQ(host.prefs().getString("convochar"), walkFront);
    EXPECT_TRUE(host.log().contains("AT CHARAC" + std::to_string(c.visit.lang) +
                                    std::to_string(c.nextChapter) + walkFront));
    auto saved = cafetest::store(host).load<nrbf::SaveChara>();
    EXPECT_EQ(rowOf(*saved, c.visit.row)[cafe::kChapterCell], std::to_string(c.nextChapter));
    EXPECT_EQ(request(host, 0), "");  // one tap opens one chapter
    host.frames(1);
    EXPECT_EQ(cafetest::layerOf(host, "ara_hp_loading"), "Convo");
    EXPECT_EQ(cafetest::layerOf(host, "canvas_loading"), "Convo");
    host.seconds(1);
    ASSERT_EQ(host.sceneName(), c.scene);

    EXPECT_EQ(chattest::leaveChapter(host), "");
    host.seconds(1);
    ASSERT_EQ(host.sceneName(), "Level1");
    // Seated again, it checks once more: another chapter while its level is still ahead.
    host.seconds(3);
    EXPECT_EQ(request(host, 0), c.balloonBack);
    EXPECT_EQ(cafetest::live(floorOf(host))[c.visit.row][cafe::kStoryLevelCell], level);
    EXPECT_EQ(cafetest::live(floorOf(host))[c.visit.row][cafe::kChapterCell],
              std::to_string(c.nextChapter));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, ChapterBalloon,
    testing::Values(
        // A new Evan who has paid for two satisfaction points: level 2, chapter 1.
        ChapterCase{{4, "2", "1", "1"},
                    {{"STORY UNLOCKED!", "EVAN CHAPTER 1 UNLOCKED", "evan_w_f"}},
                    "dot_cust_evan",
                    "evan_w_fConvEN",
                    2},
        // Evan's second chapter announces Momo, whose gate opens with it.
        ChapterCase{{4, "3", "2", "2"},
                    {{"STORY UNLOCKED!", "EVAN CHAPTER 2 UNLOCKED", "evan_w_f"},
                     {"NEW CHARACTER UNLOCKED!", "MOMO ", "momo_w_f"}},
                    "dot_cust_evan",
                    "evan_w_fConvEN",
                    3},
        ChapterCase{{5, "6", "3", "3", 0},
                    {{"CERITA BARU TERBUKA!", "MOMO BAB 3 TERBUKA", "momo_w_f"}},
                    "dot_cust_momo",
                    "momo_w_fConvID",
                    4},
        ChapterCase{{5, "3", "2", "2", 0},
                    {{"CERITA BARU TERBUKA!", "MOMO BAB 2 TERBUKA", "momo_w_f"},
                     {"KARAKTER BARU TERBUKA!", "UDIN ", "udin_w_f"}},
                    "dot_cust_momo",
                    "momo_w_fConvID",
                    3},
        // Alan is never held back: 40 points are level 11.
        ChapterCase{{11, "40", "1", "1"},
                    {{"STORY UNLOCKED!", "ALAN CHAPTER 1 UNLOCKED", "alan_w_f"}},
                    "dot_cust_alan",
                    "alan_w_fConvEN",
                    2,
                    "conv"}),
    [](const auto& test) { return test.param.scene + "_" + std::to_string(test.index); });

// The start card names the chapter about to open, as its story page does, in the player's
// language; the back key is its "Later".
TEST(ChapterStart, TheCardNamesTheChapterInThePlayersLanguageAndTheBackKeyIsLater) {
    const struct {
        VisitEnd visit;
        std::string number, title, portrait;
    } cases[] = {
        {{4, "3", "2", "2"}, "Chapter 2", "An Aspiring Rockstar", "portrait_evan_happy"},
        {{5, "6", "3", "3", 0}, "Bab 3", "Bekerja di Luar Negeri", "portrait_momo_happy"},
    };
    for (const auto& c : cases) {
        headless::Host host(cafetest::options());
        save(host, c.visit);
        ASSERT_TRUE(host.start("Level1"));
        host.seconds(10);
        ASSERT_EQ(request(host, 0), "conv");
        ASSERT_EQ(host.tap("baloon1"), "");
        EXPECT_EQ(host.object("chapter_card_number")->get<engine::Text>()->text, c.number);
        EXPECT_EQ(host.object("chapter_card_title")->get<engine::Text>()->text, c.title);
        EXPECT_EQ(engine::pictureOf(*host.object("chapter_card_portrait")), c.portrait);
        host.backKey();
        EXPECT_EQ(cafetest::layerOf(host, "chapter_card"), "Default");
        EXPECT_EQ(request(host, 0), "conv");
        EXPECT_FALSE(host.prefs().hasKey("convochar"));
        EXPECT_EQ(host.sceneName(), "Level1");  // the back key asked nothing more
        EXPECT_EQ(cafetest::layerOf(host, "exitCanvas"), "Default");
    }
}

TEST(ChapterCheck, LevelsFromSatisfactionAndTheOldLvl0LeadToPayingWhenNotAhead) {
    struct Case {
        VisitEnd visit;
        std::string level, counter;  // after the check
        std::string balloon;
    };
    for (const Case& c : {
             Case{{4, "0", "1", "1"}, "1", "1", "coin"},     // no points: the level stays
             Case{{4, "2", "2", "2"}, "2", "2", "coin"},     // level not ahead of the counter
             Case{{4, "2", "lvl0", "4"}, "1", "1", "coin"},  // an older release's level
             Case{{6, "12", "1", "1"}, "6", "1", "conv"},
             Case{{9, "31", "1", "1"}, "10", "1", "conv"},
             Case{{10, "32", "1", "1"}, "11", "1", "conv"},
         }) {
        SCOPED_TRACE("row " + std::to_string(c.visit.row) + ", satisfaction " +
                     c.visit.satisfaction + ", level " + c.visit.level);
        headless::Host host(cafetest::options());
        save(host, c.visit);
        ASSERT_TRUE(host.start("Level1"));
        host.seconds(3);
        const Row& cells = cafetest::live(floorOf(host))[c.visit.row];
        EXPECT_EQ(cells[cafe::kStoryLevelCell], c.level);
        EXPECT_EQ(cells[cafe::kChapterCell], c.counter);
        EXPECT_EQ(request(host, 0), c.balloon);
    }
}

TEST(UnlockSetters, LogEveryRowAndEachUnlockMade) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    CharacterScript& floor = floorOf(host);
    const size_t linesBefore = host.log().lines.size();
    floor.setUnlock1("evan");
    floor.setUnlock1("nobody");
    std::vector<std::string> expected;
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < cafe::kGuests; ++r) {
            expected.push_back("SETUNLOCK 1 " + cafetest::live(floor)[r][cafe::kWalkFrontCell]);
            if (pass == 0 && r == 4) expected.push_back("UNLOCK 1 COMPLETE");
        }
    EXPECT_EQ(
        std::vector<std::string>(host.log().lines.begin() + linesBefore, host.log().lines.end()),
        expected);
    EXPECT_EQ(cafetest::live(floor)[4][cafe::kUnlock1Cell], "unlocked1");
}

}  // namespace
