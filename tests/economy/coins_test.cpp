// The coin balance: the label is the balance during play, the upgrade controller puts the saved
// (or first) balance on it at start, and the wallet's credits and charges save what they show.
#include <gtest/gtest.h>

#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

TEST(Coins, ANewCafeShows200AndWritesNoFileUntilTheFirstChange) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_EQ(text(h, "txtCoin"), "200");
    EXPECT_TRUE(h.log().contains("No Coin Data"));
    h.seconds(3);
    EXPECT_FALSE(h.saves().exists("/coinsave.save"));
    ASSERT_EQ(h.press("kitchencanvas", "money_controller.addCoin", "75"), "");
    EXPECT_EQ(text(h, "txtCoin"), "275");
    EXPECT_EQ(store(h).load<nrbf::SaveCoin>()->jumlahCoin, 275);
    EXPECT_TRUE(h.log().contains("Coin Saved"));
}

TEST(Coins, AChargeStartsFromTheLabelAndHasNoLowerBound) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    setText(h, "txtCoin", "10");  // a label-only change (a courier's payment) counts as well
    ASSERT_EQ(h.press("kitchencanvas", "money_controller.decreaseCoin", "30"), "");
    EXPECT_EQ(text(h, "txtCoin"), "-20");
    EXPECT_EQ(store(h).load<nrbf::SaveCoin>()->jumlahCoin, -20);
}

TEST(Coins, TheNextCafeStartsWithTheLastSavedBalance) {
    const std::string data = headless::makeTempDir("marubel-coins");
    {
        headless::Host h(options(data));
        ASSERT_TRUE(h.start("Level1"));
        ASSERT_EQ(make(h, "cappucino"), "");
        setText(h, "txtCoin", "999");  // never saved
    }
    headless::Host h(options(data));
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_TRUE(h.log().contains("Coin Loaded"));
    EXPECT_EQ(text(h, "txtCoin"), "180");
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

}  // namespace
