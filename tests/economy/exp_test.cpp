// The player's level through the café: a point per completed cooking and per paying customer,
// the fifth point's level-up with its banner and a full energy bar, the captions, and the level
// a reload shows, which the energy bar already uses when it makes up for the time away.
#include <gtest/gtest.h>

#include <limits>

#include "economy/fill_bar_exp.h"
#include "tests/floor/visit_support.h"

namespace {

using namespace visittest;
using kitchentest::energy;

FillBarExp& expBar(headless::Host& h) {
    return *h.object("uiexp")->child(0)->get<FillBarExp>();
}

std::string bannerTitle(headless::Host& h) {
    return text(h, "notif_title");
}

TEST(PlayerLevel, ANewCafeShowsLevelOneWithNoPointsAndWritesNothing) {
    headless::Host h(cafetest::options());
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_EQ(&expBar(h), h.object("expslider")->get<FillBarExp>());
    EXPECT_EQ(text(h, "lvlTxt"), "1");
    EXPECT_EQ(text(h, "exptext"), "0/5");
    EXPECT_EQ(text(h, "expslider_fifths"), "0/5");
    EXPECT_FALSE(h.object("expslider_fifths")->activeInHierarchy());
    EXPECT_EQ(h.object("expslider")->get<engine::Slider>()->value(), 0);
    EXPECT_TRUE(h.log().contains("No Exp Data"));
    h.seconds(3);
    EXPECT_FALSE(h.saves().exists("/expsave.save"));
}

TEST(PlayerLevel, FourCookingsAndAPayingCustomerRaiseLevelTwoWithBannerAndAFullEnergyBar) {
    struct Case {
        int lang;
        const char* title;
        const char* content;
    };
    for (const Case& c : {Case{1, "PLAYER LEVEL UP!", "PLAYER LV. 2"},
                          Case{0, "LEVEL PEMAIN NAIK!", "PEMAIN LV. 2"}}) {
        SCOPED_TRACE(c.lang);
        headless::Host h(cafetest::options());
        ASSERT_TRUE(cafetest::store(h).save(
            nrbf::MainSettingSave{.langSetting = c.lang, .soundSetting = 1, .bgmSetting = 1}));
        ASSERT_TRUE(h.start("Level1"));
        stopArrivals(h);
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(kitchentest::make(h, "espresso"), "");  // two units each: the bar empties
        EXPECT_NEAR(energy(h).CurrentValue(), 0, 1e-6);
        h.frames(4 * kCookFrames + 4);
        ASSERT_EQ(counter(h), std::vector<std::string>{"espresso:8"});
        EXPECT_EQ(text(h, "lvlTxt"), "1");
        EXPECT_EQ(text(h, "exptext"), "4/5");
        EXPECT_EQ(text(h, "expslider_fifths"), "8/5");  // the bar's own caption counts tenths

        seat(h, kNpc, 0, 1);
        ASSERT_EQ(waitForRequest(h, 0, 2), "espresso");
        ASSERT_EQ(tapBalloon(h, 0), "");
        ASSERT_EQ(waitForRequest(h, 0, 15), "coin");
        EXPECT_LT(energy(h).CurrentValue(), 0.5f);
        ASSERT_EQ(tapBalloon(h, 0), "");

        EXPECT_EQ(text(h, "lvlTxt"), "2");
        EXPECT_EQ(text(h, "exptext"), "0/12");
        EXPECT_EQ(h.object("expslider")->get<engine::Slider>()->value(), 0);
        EXPECT_EQ(bannerTitle(h), c.title);
        EXPECT_EQ(text(h, "notif_content"), c.content);
        EXPECT_EQ(engine::pictureOf(*h.object("notif_picture")), "ara_notif");
        EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 1);
        auto saved = cafetest::store(h).load<nrbf::ExpSave>();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->level, 2);
        EXPECT_EQ(saved->exp, 5);
        EXPECT_EQ(saved->cvalue, 0);
        h.seconds(1);
        EXPECT_EQ(text(h, "uienergytxt").substr(0, 5), "12/12");  // level 2 holds 12 units
    }
}

class Reload : public kitchentest::CafeTest {};

TEST_F(Reload, AReloadShowsTheLevelOfTheTotalAndTheNextPointFollowsOn) {
    struct Case {
        int total;
        int savedLevel;  // what the previous run wrote with that total
        const char* level;
        const char* caption;
        const char* afterOnePoint;
        bool levelUp;
    };
    for (const Case& c :
         {Case{5, 2, "2", "0/12", "1/12", false}, Case{16, 2, "2", "11/12", "0/25", true},
          Case{17, 3, "3", "0/25", "1/25", false}, Case{3248, 19, "19", "416/417", "MAX", true},
          Case{3249, 20, "20", "MAX", "MAX", false}}) {
        SCOPED_TRACE(c.total);
        headless::Host h(cafetest::options());
        ASSERT_TRUE(cafetest::store(h).save(
            nrbf::ExpSave{.level = c.savedLevel, .exp = c.total, .maxExp = 0, .cvalue = 0}));
        ASSERT_TRUE(h.start("Level1"));
        stopArrivals(h);
        EXPECT_TRUE(h.log().contains("Exp Loaded"));
        EXPECT_EQ(text(h, "lvlTxt"), c.level);
        EXPECT_EQ(text(h, "exptext"), c.caption);
        h.seconds(2.5);       // past the banners' warm-up
        cook(h, "espresso");  // its completion is one point
        EXPECT_EQ(text(h, "exptext"), c.afterOnePoint);
        EXPECT_EQ(bannerTitle(h) == "PLAYER LEVEL UP!", c.levelUp);
    }
}

// The saved fraction is shown as saved; one that is not a number is made from the total.
TEST_F(Reload, ABarFractionThatIsNotANumberIsMadeFromTheTotal) {
    headless::Host h(cafetest::options());
    ASSERT_TRUE(cafetest::store(h).save(nrbf::ExpSave{
        .level = 2, .exp = 11, .maxExp = 0, .cvalue = std::numeric_limits<float>::quiet_NaN()}));
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_FLOAT_EQ(expBar(h).CurrentValue(), 6.0f / 12);
    EXPECT_EQ(text(h, "expslider_fifths"), "5/5");
    EXPECT_EQ(text(h, "exptext"), "6/12");
}

// The energy bar reads the level label when it makes up for the time away, so the experience
// bar must have written the loaded level by then.
TEST_F(Reload, TheEnergyMadeUpForTheTimeAwayCountsInUnitsOfTheLoadedLevel) {
    startCafe();
    headless::Host& first = *host_;
    ASSERT_TRUE(cafetest::store(first).save(
        nrbf::ExpSave{.level = 10, .exp = 531, .maxExp = 0, .cvalue = 0}));
    ASSERT_TRUE(cafetest::store(first).save(nrbf::SaveStamina{.stamina = 0.25f}));
    headless::Host& h = startCafe(5 * 60 + 10);
    EXPECT_EQ(text(h, "lvlTxt"), "10");
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 0.25f + 5.0f / 28);
}

}  // namespace
