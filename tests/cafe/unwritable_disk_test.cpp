// The café on a disk that refuses writes, and the preference writes behind the game: play goes
// on, one notice in the player's language says progress cannot be saved and goes when the disk
// takes the writes again, and the clock's stamp reaches the disk by real time, not once a
// simulated second.
#include <gtest/gtest.h>

#include "tests/cafe/cafe_test_support.h"
#include "tests/engine/storage_fakes.h"
#include "ui/save_notice.h"

namespace {

using storagetest::FakeDisk;

bool noticeShown(headless::Host& host) {
    engine::GameObject* panel = host.object("save_notice");
    return panel && panel->activeInHierarchy();
}

std::string noticeText(headless::Host& host) {
    return host.object("save_notice_text")->get<engine::Text>()->text;
}

struct NoticeCase {
    std::string scene;
    int lang;
    std::string startsWith;
};

class SaveNoticeIn : public testing::TestWithParam<NoticeCase> {};

TEST_P(SaveNoticeIn, ShowsWhileWritesFailAndGoesWhenTheyWorkAgain) {
    FakeDisk disk;
    engine::ManualRealTime time;
    headless::HostOptions o = cafetest::options();
    o.fileWriter = &disk;
    o.realTime = &time;
    headless::Host host(o);
    cafetest::store(host).save(nrbf::MainSettingSave{.langSetting = GetParam().lang});
    ASSERT_TRUE(host.start(GetParam().scene));
    host.seconds(1);
    EXPECT_FALSE(noticeShown(host));

    disk.refusing = true;
    cafetest::store(host).save(nrbf::SaveCoin{.jumlahCoin = 120});
    host.frames(1);
    EXPECT_TRUE(noticeShown(host));
    EXPECT_TRUE(noticeText(host).starts_with(GetParam().startsWith)) << noticeText(host);
    host.seconds(20);  // play goes on
    EXPECT_TRUE(noticeShown(host));

    disk.refusing = false;
    time.advance(engine::WriteKeeper::kRetrySeconds);
    host.frames(1);
    EXPECT_FALSE(noticeShown(host));
    EXPECT_EQ(disk.latest.at(host.saves().path() + "/coinsave.save"),
              nrbf::encode(nrbf::SaveCoin{.jumlahCoin = 120}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SaveNoticeIn,
                         testing::Values(NoticeCase{"Menu", 1, "Progress cannot be saved"},
                                         NoticeCase{"Level1", 0, "Progres tidak bisa disimpan"},
                                         NoticeCase{"tutorial", 1, "Progress cannot be saved"},
                                         NoticeCase{"araIntroduced", 0, "Progres tidak bisa"},
                                         NoticeCase{"evan_w_fConvEN", 1, "Progress cannot be"}),
                         [](const auto& p) { return p.param.scene; });

// A part of the progress that cannot be read (here a coin save of another record's layout) is
// set aside as before, and the player is told so once, in their language, for a few seconds.
TEST(SetAsideNotice, TellsOnceInThePlayersLanguageWhenAPartOfTheProgressWasKeptAside) {
    for (const auto& [lang, startsWith] : std::vector<std::pair<int, std::string>>{
             {1, "Some progress could not be read"}, {0, "Sebagian progres tidak terbaca"}}) {
        headless::Host host(cafetest::options());
        cafetest::store(host).save(nrbf::MainSettingSave{.langSetting = lang});
        host.saves().write("/coinsave.save", nrbf::encode(nrbf::SavePremCoin{.jumlahCoin = 7}));
        ASSERT_TRUE(host.start("Level1"));
        host.frames(2);
        EXPECT_TRUE(noticeShown(host));
        EXPECT_TRUE(noticeText(host).starts_with(startsWith)) << noticeText(host);
        EXPECT_TRUE(host.saves().exists("/coinsave.save.damaged"));
        host.seconds(ui::SaveNotice::kAsideSeconds);
        EXPECT_FALSE(noticeShown(host));
        host.game().loadScene("Menu");  // told once: not again in the next scene of the run
        host.seconds(1);
        EXPECT_FALSE(noticeShown(host));
    }
    headless::Host fresh(cafetest::options());  // nothing set aside: nothing told
    ASSERT_TRUE(fresh.start("Level1"));
    fresh.seconds(1);
    EXPECT_FALSE(noticeShown(fresh));
}

TEST(WriteBehind, TheClockStampReachesTheDiskByRealTimeAndAtQuit) {
    FakeDisk disk;
    engine::ManualRealTime time;  // real time stands still while the café runs
    headless::HostOptions o = cafetest::options();
    o.fileWriter = &disk;
    o.realTime = &time;
    headless::Host host(o);
    const std::string prefs = host.dataDir() + "/prefs/preferences.json";
    ASSERT_TRUE(host.start("Level1"));
    host.seconds(600);
    EXPECT_LE(disk.asked[prefs], 2);  // the scene start, not one write a simulated second
    time.advance(engine::FilePreferenceStore::kWriteBehindSeconds);
    host.frames(1);
    const int afterOneSecond = disk.asked[prefs];
    EXPECT_NE(storagetest::fileText(prefs).find(host.prefs().getString("sysString")),
              std::string::npos);
    host.seconds(10);
    host.quit();
    EXPECT_EQ(disk.asked[prefs], afterOneSecond + 1);
    engine::CaptureLog log;
    engine::DataFolder next(host.dataDir(), log);
    EXPECT_EQ(next.prefs().getString("sysString"), host.prefs().getString("sysString"));
}

}  // namespace
