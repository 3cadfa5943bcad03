// Energy: the caption and its countdown, the regeneration step by level, what a make charges,
// and the countdown kept over a restart.
#include <gtest/gtest.h>

#include <limits>

#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

TEST(Energy, TheCaptionReadsEightOfTenOneSecondAfterANewCafeAndCountsDown) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_TRUE(h.log().contains("No Stamina Data"));
    h.frames(59);
    EXPECT_EQ(text(h, "uienergytxt"), "");
    h.frames(1);
    EXPECT_EQ(text(h, "uienergytxt"), "8/10Next: 60s");
    h.seconds(1);
    EXPECT_EQ(text(h, "uienergytxt"), "8/10Next: 59s");
    EXPECT_FLOAT_EQ(h.prefs().getFloat("sysSecond"), 59);
    h.seconds(59);
    EXPECT_EQ(text(h, "uienergytxt"), "9/10Next: 60s");  // a unit back after a minute
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 0.9f);
    h.seconds(60);
    EXPECT_EQ(text(h, "uienergytxt"), "10/10Next: 0s");  // full: the countdown still runs
    h.seconds(60);
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 1.0f);
}

// The caption shows as the units and the wait in the player's language, and follows a language
// chosen in the café's options, while the whole caption keeps its own words.
TEST(Energy, TheWaitSpeaksThePlayersLanguageAndFollowsTheOptions) {
    headless::Host h(options());
    store(h).save(nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 1, .bgmSetting = 1});
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(1.5);  // the caption is written a second in, the labels follow a frame later
    EXPECT_EQ(text(h, "uienergytxt"), "8/10Next: 60s");
    EXPECT_EQ(text(h, "energy_units"), "8/10");
    EXPECT_EQ(text(h, "energy_wait"), "Berikutnya 60s");
    ASSERT_EQ(h.tap("btn_options1"), "");
    ASSERT_EQ(h.tap("btn_eng"), "");
    ASSERT_EQ(h.tap("btn_close_Options"), "");
    h.seconds(1);
    EXPECT_EQ(text(h, "uienergytxt"), "8/10Next: 59s");
    EXPECT_EQ(text(h, "energy_wait"), "Next 59s");
}

TEST(Energy, RegenerationGivesTwoUnitsFromLevelSix) {
    struct Case {
        int level;
        float maximum;
        int unitsPerMinute;
    };
    for (const Case& c : {Case{5, 18, 1}, Case{6, 20, 2}, Case{12, 28, 2}}) {
        headless::Host h(options());
        ASSERT_TRUE(store(h).save(experienceAtLevel(c.level)));
        ASSERT_TRUE(h.start("Level1"));
        ASSERT_EQ(text(h, "lvlTxt"), std::to_string(c.level));
        energy(h).setCurrentValue(0.5f);
        h.seconds(61);
        EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 0.5f + c.unitsPerMinute / c.maximum) << c.level;
    }
}

TEST(Energy, AMakeChargesItsUnitsOfTheLevelsMaximum) {
    headless::Host h(options());
    ASSERT_TRUE(store(h).save(experienceAtLevel(3)));
    ASSERT_TRUE(h.start("Level1"));
    energy(h).setCurrentValue(0.5f);
    h.frames(1);
    EXPECT_EQ(energyTimer(h).checkstamina(), 7);
    h.seconds(30);
    ASSERT_EQ(h.press("staminaslider", "FillBarStamina.useStamina", "2,espresso"), "");
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 0.5f - 2.0f / 14);
    h.frames(1);
    EXPECT_EQ(energyTimer(h).checkstamina(), 5);
    h.seconds(1);
    EXPECT_EQ(text(h, "uienergytxt"), "5/14Next: 59s");  // the charge restarted the countdown
    ASSERT_EQ(h.press("staminaslider", "FillBarStamina.useStamina", "9,espresso"), "");
    EXPECT_EQ(energy(h).CurrentValue(), 0.0f);  // never below empty
    EXPECT_EQ(store(h).load<nrbf::SaveStamina>()->stamina, 0.0f);
}

TEST(Energy, NothingIsChargedWhenTheCounterCannotTakeTheFood) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(request(h, "espresso"), "");
    ASSERT_EQ(request(h, "donut"), "");
    h.seconds(20);
    ASSERT_EQ(h.press("staminaslider", "FillBarStamina.useStamina", "2,samosa"), "");
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 0.8f);
    EXPECT_TRUE(h.log().contains("not enough stamina"));
    h.seconds(1);
    EXPECT_EQ(text(h, "uienergytxt"), "8/10Next: 40s");  // the countdown went on
}

TEST(Energy, ALevelUpFillsTheBarAndShowsTheMakeButtonsAgain) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    energy(h).setCurrentValue(0);
    setCoins(h, 0);
    h.frames(2);
    EXPECT_FALSE(makeButtonShown(h, "espresso"));
    ASSERT_EQ(h.press("staminaslider", "FillBarStamina.staminareset"), "");
    EXPECT_EQ(energy(h).CurrentValue(), 1.0f);
    EXPECT_TRUE(makeButtonShown(h, "cappucino"));  // shown by the kitchen ...
    h.frames(1);
    EXPECT_FALSE(makeButtonShown(h, "cappucino"));  // ... until its own check (20 coins)
    EXPECT_TRUE(makeButtonShown(h, "espresso"));
}

// A damaged save holds the bar within empty and full, and a value that is not a number at a new
// game's eight tenths, so the caption and the make buttons make sense from the first second.
TEST(Energy, ADamagedSavedValueIsHeldWithinTheBar) {
    struct Case {
        float saved;
        float loaded;
        const char* caption;
    };
    for (const Case& c : {Case{std::numeric_limits<float>::quiet_NaN(), 0.8f, "8/10Next: 60s"},
                          Case{std::numeric_limits<float>::infinity(), 0.8f, "8/10Next: 60s"},
                          Case{-3.0f, 0.0f, "0/10Next: 60s"}, Case{7.5f, 1.0f, "10/10Next: 0s"}}) {
        SCOPED_TRACE(c.saved);
        headless::Host h(options());
        ASSERT_TRUE(store(h).save(nrbf::SaveStamina{.stamina = c.saved}));
        ASSERT_TRUE(h.start("Level1"));
        EXPECT_EQ(energy(h).CurrentValue(), c.loaded);
        h.seconds(1);
        EXPECT_EQ(text(h, "uienergytxt"), c.caption);
    }
}

TEST(Energy, TheCountdownResumesWhereItStopped) {
    const std::string data = headless::makeTempDir("marubel-energy");
    {
        headless::Host h(options(data));
        ASSERT_TRUE(h.start("Level1"));
        h.seconds(19);  // the caption reads 42 s
        EXPECT_EQ(text(h, "uienergytxt"), "8/10Next: 42s");
        h.prefs().deleteKey("sysString");
    }
    headless::Host h(options(data));
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(1);
    EXPECT_EQ(text(h, "uienergytxt"), "8/10Next: 42s");
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

}  // namespace
