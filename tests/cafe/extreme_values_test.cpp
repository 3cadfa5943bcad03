// The café given the most extreme numbers a device clock, a save, a preference or a script can
// hold: clocks set almost two hundred and ninety-two thousand years away, infinite, not a number;
// a saved moment at the end of year 9999; an experience level of -1; roster numbers that are odd
// or huge; a table bought at the largest price. Each is held in range: the café plays on with
// balances that make sense, and nothing here is undefined behaviour (the sanitizer build runs
// these tests and stops at the first).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "cafe/guest.h"
#include "headless/script.h"
#include "state/pref_keys.h"
#include "tests/cafe/cafe_test_support.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

// A queue of three foods waiting, as a player who closed the café while cooking leaves it.
void saveAQueue(headless::Host& host) {
    nrbf::SaveQueueFood queue;
    queue.foodQueue = cafetest::list({"espresso", "espresso", "iced tea"});
    queue.typeFood = std::vector<int>{1, 2, 1};
    queue.indexFood = std::vector<int>{0, 0, 1};
    cafetest::store(host).save(queue);
}

int coins(headless::Host& host) {
    auto saved = cafetest::store(host).load<nrbf::SaveCoin>();
    return saved ? saved->jumlahCoin : 0;
}

class ClockOffset : public testing::TestWithParam<double> {};

TEST_P(ClockOffset, AQueueSavedUnderAnyClockIsFinishedWithinRangeThenAndAtTheNextStart) {
    const std::string data = headless::makeTempDir("marubel-extreme");
    for (double offset : {GetParam(), 0.0, 99999999999.0}) {  // then the next starts
        headless::HostOptions o = cafetest::options();
        o.dataDir = data;
        o.clockOffsetSeconds = offset;
        headless::Host host(o);
        saveAQueue(host);
        ASSERT_TRUE(host.start("Level1"));
        host.seconds(30);
        EXPECT_GE(coins(host), 0) << offset;
    }
    std::filesystem::remove_all(data);
}

std::string offsetName(const testing::TestParamInfo<double>& p) {
    const char* names[] = {"Back99999999999s", "BackTwoTo63",  "BackToYearZero",
                           "Ahead1e300",       "Back1e300",    "NotANumber",
                           "BackForever",      "AheadForever", "Ahead99999999999s"};
    return names[p.index];
}

INSTANTIATE_TEST_SUITE_P(Extremes, ClockOffset,
                         testing::Values(-99999999999.0, -9.223372036854775808e18, -62135596800.0,
                                         1e300, -1e300, kNan, -kInf, kInf, 99999999999.0),
                         offsetName);

TEST(SavedMoment, AtTheEndOfYear9999OrOutsideTheCalendarCountsAsNoTimeAway) {
    for (const char* moment : {"3155378975999999999", "9223372036854775807", "-9223372036854775808",
                               "-1", "1e300", "99999999999999999999999"}) {
        headless::Host host(cafetest::options());
        host.prefs().setString(std::string(state::prefkey::kSysString), moment);
        saveAQueue(host);
        ASSERT_TRUE(host.start("Level1"));
        host.seconds(5);
        EXPECT_GE(coins(host), 0) << moment;
    }
}

TEST(SavedExperience, ALevelOutsideTheLevelsIsHeldToThem) {
    for (int level : {-1, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        headless::Host host(cafetest::options());
        cafetest::store(host).save(nrbf::ExpSave{
            .level = level, .exp = std::numeric_limits<int>::max(), .maxExp = -5, .cvalue = NAN});
        ASSERT_TRUE(host.start("Level1"));
        host.seconds(2);
        const std::string shown =
            host.object("txtLevel") ? host.object("txtLevel")->get<engine::Text>()->text : "1";
        const int lvl = std::stoi(shown);
        EXPECT_GE(lvl, 1) << level;
        EXPECT_LE(lvl, 99) << level;
    }
}

// Every number of every roster row set to the same odd or huge text; then the café, its
// gallery and its guest list are opened.
TEST(SavedRoster, OddOrHugeNumbersAreReadWithinRangeByTheCafeAndTheGallery) {
    const std::array<nrbf::Texts nrbf::SaveChara::*, cafe::kGuests> lists = {
        &nrbf::SaveChara::npc1,   &nrbf::SaveChara::npc2,  &nrbf::SaveChara::npc3,
        &nrbf::SaveChara::npc4,   &nrbf::SaveChara::evan,  &nrbf::SaveChara::momo,
        &nrbf::SaveChara::yuko,   &nrbf::SaveChara::udin,  &nrbf::SaveChara::dona,
        &nrbf::SaveChara::stefan, &nrbf::SaveChara::tania, &nrbf::SaveChara::alan};
    for (const char* number : {"1e300", "-1e300", "nan", "-inf", "inf", "99999999999",
                               "-99999999999", "2147483648", "-2147483649", "0x7fffffff", "3.5"}) {
        nrbf::SaveChara record;
        for (int r = 0; r < cafe::kGuests; ++r) {
            const cafe::GuestCells cells = cafe::cellsOf(cafe::newGuest(r));
            std::vector<std::optional<std::string>> row(cells.begin(), cells.end());
            for (int c = cafe::kSeatCell; c < static_cast<int>(row.size()); ++c)
                if (c < cafe::kFirstOrderCell || c > cafe::kThirdOrderCell) row[c] = number;
            record.*lists[r] = row;
        }
        headless::Host host(cafetest::options());
        cafetest::store(host).save(record);
        ASSERT_TRUE(host.start("Level1"));
        host.seconds(22);  // the first guests come in and read their rows
        EXPECT_EQ(host.press("gallerycanvas", "galleryscript.LoadChara"), "") << number;
        EXPECT_EQ(host.press("gallerycanvas", "galleryscript.changePage"), "") << number;
        EXPECT_EQ(host.press("customercanvas", "CustomerNavigator.LoadChara"), "") << number;
        host.seconds(1);
    }
}

struct ScriptResult {
    int code;
    std::string err;
};

ScriptResult runScript(headless::Host& host, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = headless::runScript(host, in, {out, err, nullptr, nullptr, nullptr, nullptr});
    return {code, err.str()};
}

TEST(ScriptNumbers, ABadNumberIsRefusedWithItsLine) {
    struct Case {
        const char* script;
        const char* said;
    };
    for (const Case& c :
         std::vector<Case>{{"wait 1\nwait inf\n", "script line 2: wait needs"},
                           {"wait nan\n", "script line 1: wait needs"},
                           {"frames 2\nwait 1e30\n", "script line 2: wait needs"},
                           {"wait -1\n", "script line 1: wait needs"},
                           {"frames 99999999999\n", "script line 1: frames needs"},
                           {"frames -3\n", "script line 1: frames needs"},
                           {"play nan\n", "script line 1: play needs a number"},
                           {"wait 1\nplay inf\n", "script line 2: play needs a number"}}) {
        headless::Host host(cafetest::options());
        ASSERT_TRUE(host.start("Level1"));
        const ScriptResult r = runScript(host, c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.script << ": " << r.err;
    }
}

TEST(UpgradePrices, APriceTooLargeToChargeBuysNothingAndTakesNothing) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.seconds(1);
    const int before = coins(host);
    for (const char* arg : {"4,2147483647", "2,2147483647", "4,1073741824", "0,2147483647"})
        EXPECT_EQ(host.press("Main Camera", "UpgradeScript.UpgradeItems", arg), "");
    host.frames(2);
    EXPECT_EQ(coins(host), before);
    auto upgrades = cafetest::store(host).load<nrbf::SaveUpgrades>();
    EXPECT_TRUE(!upgrades || (upgrades->jumlahMejaCust == 0 && upgrades->jumlahMejaDepan == 0));
}

}  // namespace
