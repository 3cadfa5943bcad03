// Numbers stay numbers: a café started on saves holding counts at or beyond the ends of their
// range holds them there (one log line for each value held back), earnings saturate instead of
// wrapping, and a device clock far outside the calendar counts as no time away.
#include <gtest/gtest.h>

#include <limits>

#include "engine/basic_services.h"
#include "engine/data_folder.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

// Saves are planted on disk before any café exists; the café is then started and its screen texts,
// log lines and stored records are compared with the limits of int. The planting uses its own
// folder and log, so the café meets the values as it would any save left from earlier, and
// searching the log needs a running host. The clock test instead closes one café and opens another
// under a shifted clock, and the last test checks the date arithmetic with no café at all.
constexpr int kMax = std::numeric_limits<int>::max();

class HeldNumbers : public CafeTest {
  protected:
    // Writes `record` into the data directory before the café's first start.
    template <class R>
    void plant(const R& record) {
        // A separate log, so lines written while planting never reach host_->log(), the one that
        // logged() searches.
        engine::CaptureLog log;
        engine::DataFolder folder(dataDir_, log);
        // A failed assertion returns from plant only; the test body still goes on to start the
        // café, though the test is marked as failed.
        ASSERT_TRUE(state::SaveStore(folder.saves(), log).save(record));
        folder.flush();
    }
    // True if a log line holds `text`.
    bool logged(const std::string& text) {
        for (const std::string& line : host_->log().lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HeldNumbers, TheLargestCoinBalancePlusEarningsStaysTheLargest) {
    plant(nrbf::SaveCoin{.jumlahCoin = kMax});
    headless::Host& h = startCafe();
    EXPECT_EQ(text(h, "txtCoin"), std::to_string(kMax));
    // kMax + 523 does not fit an int, so a plain addition would overflow here.
    ASSERT_EQ(h.press("kitchencanvas", "money_controller.addCoin", "523"), "");
    EXPECT_EQ(text(h, "txtCoin"), std::to_string(kMax));
    EXPECT_EQ(store(h).load<nrbf::SaveCoin>()->jumlahCoin, kMax);
}

TEST_F(HeldNumbers, ABalanceBelowZeroIsHeldAtZero) {
    plant(nrbf::SaveCoin{.jumlahCoin = -1});
    headless::Host& h = startCafe();
    EXPECT_EQ(text(h, "txtCoin"), "0");
    EXPECT_TRUE(logged("held at 0: -1"));
}

TEST_F(HeldNumbers, CounterPortionsAreHeldInRangeAndCookingMoreSaturates) {
    struct Case {
        const char* saved;
        const char* shown;
        bool heldBack;
    };
    // -7 is replaced by 0 and logged; 2147483647 is still in range, so it must show unchanged with
    // no line. Keep that case last: its café stays in host_ and is used after the loop.
    for (const Case& c : {Case{"-7", "0", true}, Case{"2147483647", "2147483647", false}}) {
        SCOPED_TRACE(c.saved);
        // The host goes before its directory is removed, so each case plants into an empty
        // directory that no running café is using.
        host_.reset();
        std::filesystem::remove_all(dataDir_);
        plant(nrbf::SaveFood{.foodName = nrbf::Texts{{"cappucino"}},
                             .foodCount = nrbf::Texts{{c.saved}},
                             .indexFood = nrbf::Ints{{0}}});
        headless::Host& h = startCafe();
        ASSERT_EQ(counter(h), std::vector<std::string>{"cappucino:" + std::string(c.shown)});
        EXPECT_EQ(logged("Counter portions of cappucino out of range"), c.heldBack);
    }
    headless::Host& h = *host_;  // the largest count: one more cappucino keeps it
    ASSERT_EQ(request(h, "cappucino"), "");
    h.seconds(60);
    // One more portion would make 2147483648, one past the largest int.
    EXPECT_EQ(counter(h), std::vector<std::string>{"cappucino:2147483647"});
    EXPECT_EQ(store(h).load<nrbf::SaveFood>()->foodCount, (nrbf::Texts{{"2147483647"}}));
}

TEST_F(HeldNumbers, ExperienceIsHeldInRangeAndEarningMoreSaturates) {
    plant(nrbf::SaveFoodExp{.foodName = nrbf::Texts{{"espresso", "iced tea"}},
                            .foodLvl = nrbf::Texts{{"1", "1"}},
                            .foodExp = nrbf::Texts{{"-2147483648", "2147483647"}},
                            .foodNotif = nrbf::Texts{{"0", "0"}}});
    plant(nrbf::ExpSave{.level = 1, .exp = -5, .maxExp = 0, .cvalue = 0});
    headless::Host& h = startCafe();
    EXPECT_TRUE(logged("Experience of espresso out of range held at 0: -2147483648"));
    EXPECT_TRUE(logged("Player experience out of range held at 0: -5"));
    EXPECT_EQ(text(h, "espresso/5"), "Next level: 0/5");
    for (const char* food : {"espresso", "iced tea"})
        ASSERT_EQ(h.press("Main Camera", "KitchenScript.updateFoodExp", food), "");
    const auto saved = store(h).load<nrbf::SaveFoodExp>();
    ASSERT_TRUE(saved && saved->foodExp);
    // The first food was held at 0 on loading and gains 1 from the press; the second is already at
    // the maximum and keeps it.
    EXPECT_EQ((*saved->foodExp)[0], "1");
    EXPECT_EQ((*saved->foodExp)[1], "2147483647");
}

TEST_F(HeldNumbers, ADeviceClockFarOutsideTheCalendarCountsAsNoTimeAway) {
    // As doubles the first two round to plus and minus 2^63, the edge of a signed 64-bit count.
    for (double offset : {9223372036854775807.0, -9223372036854775807.0, -99999999999.0}) {
        SCOPED_TRACE(offset);
        startCafe();  // a café closed at noon, its moment kept
        host_->quit();
        // Taken before the reset, since the clock belongs to the host.
        const engine::DateTime closed = host_->clock().now();
        host_.reset();
        headless::HostOptions o = options(dataDir_, closed.plusSeconds(600));
        o.clockOffsetSeconds = offset;
        host_ = std::make_unique<headless::Host>(o);
        ASSERT_TRUE(host_->start("Level1"));
        host_->seconds(2);
        EXPECT_TRUE(logged("no prev record"));
        EXPECT_FALSE(logged("-1142"));
        // A date beyond the calendar prints as "outside years 1-9999", so this catches such a date
        // being stored as the last visit.
        EXPECT_FALSE(logged("Saving this date to prefs: outside"));
        host_.reset();
    }
}

TEST(DateTimes, SumsBeyondTheCalendarSaturateJustOutsideIt) {
    const auto noon = engine::DateTime::fromCivil(2026, 1, 1, 12, 0, 0);
    const auto last = engine::DateTime::fromCivil(9999, 12, 31, 23, 59, 59, 9999999);
    EXPECT_TRUE(last.inCalendar());
    EXPECT_EQ(noon.plusSeconds(90).toString(), "2026-01-01 12:01:30");
    for (double s :
         {9223372036854775807.0, -9223372036854775807.0, -99999999999.0, 1e300, -1e300,
          std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(s);
        const engine::DateTime t = noon.plusSeconds(s);
        EXPECT_FALSE(t.inCalendar());
        EXPECT_EQ(t.toString(), "outside years 1-9999");
        // The second sum starts from a value that is already saturated and must not wrap back into
        // the calendar.
        EXPECT_FALSE(t.plusSeconds(s).inCalendar());
        // 4e11 s is about 12,700 years, a little more than the whole calendar, so a saturated date
        // has to stay near its ends.
        EXPECT_LT(std::abs((t - noon).totalSeconds()), 4e11);
    }
    EXPECT_FALSE(last.plusSeconds(1).inCalendar());
}

}  // namespace
