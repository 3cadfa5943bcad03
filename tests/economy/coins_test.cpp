// The coin balance: the café model's wallet keeps it, saves every change and is shown on the
// coin label, which is never read back.
#include <gtest/gtest.h>

#include <fstream>

#include "economy/rushhourscript.h"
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

TEST(Coins, AChargeAboveTheBalanceIsRefusedAndTakesNothing) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    setCoins(h, 10);
    ASSERT_EQ(h.press("kitchencanvas", "money_controller.decreaseCoin", "30"), "");
    EXPECT_EQ(text(h, "txtCoin"), "10");
    EXPECT_EQ(store(h).load<nrbf::SaveCoin>()->jumlahCoin, 10);
    EXPECT_TRUE(h.log().contains("Charge of 30 coins refused: the balance is 10"));
    ASSERT_EQ(h.press("kitchencanvas", "money_controller.decreaseCoin", "10"), "");
    EXPECT_EQ(text(h, "txtCoin"), "0");
}

TEST(Coins, TheNextCafeStartsWithTheLastSavedBalance) {
    const std::string data = headless::makeTempDir("marubel-coins");
    {
        headless::Host h(options(data));
        ASSERT_TRUE(h.start("Level1"));
        ASSERT_EQ(make(h, "cappucino"), "");
        setText(h, "txtCoin", "999");  // a label only shows the balance: this is no balance
    }
    headless::Host h(options(data));
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_TRUE(h.log().contains("Coin Loaded"));
    EXPECT_EQ(text(h, "txtCoin"), "180");
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

// A copy of the game's resources whose scene files have the coin label "txtCoin" renamed to
// "txtCoins": in every file, or in the one file given (a rename half done).
std::filesystem::path scenesWithTheCoinLabelRenamed(const std::string& onlyIn = "") {
    namespace fs = std::filesystem;
    const fs::path res = headless::makeTempDir("marubel-renamed");
    for (const auto& entry : fs::directory_iterator(MARUBEL_TEST_RES))
        if (entry.path().filename() != "scenes")
            fs::create_directory_symlink(entry.path(), res / entry.path().filename());
    fs::copy(fs::path(MARUBEL_TEST_RES) / "scenes", res / "scenes", fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(res / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        if (!onlyIn.empty() && fs::relative(entry.path(), res / "scenes") != onlyIn) continue;
        std::ifstream in(entry.path());
        std::string json((std::istreambuf_iterator<char>(in)), {});
        for (size_t at = json.find("\"txtCoin\""); at != std::string::npos;
             at = json.find("\"txtCoin\"", at))
            json.replace(at, 9, "\"txtCoins\"");
        std::ofstream(entry.path()) << json;
    }
    return res;
}

// The coin label is named in the scenes only: renamed there, it still shows the balance that
// the coin save holds, through every kind of earning.
TEST(Coins, ALabelRenamedInTheScenesStillShowsTheSavedBalance) {
    const std::filesystem::path res = scenesWithTheCoinLabelRenamed();
    headless::HostOptions o = options();
    o.resourceDir = res;
    headless::Host h(o);
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(h.object("txtCoin"), nullptr);
    for (int bonus = 0; bonus < 3; ++bonus)
        h.object("rush_hour")->get<rushhourscript>()->reward(99);
    ASSERT_EQ(make(h, "cappucino"), "");  // costs 20
    const int saved = store(h).load<nrbf::SaveCoin>()->jumlahCoin;
    EXPECT_EQ(saved, 200 + 3 * 700 - 20);
    EXPECT_EQ(text(h, "txtCoins"), std::to_string(saved));
    std::error_code ec;
    std::filesystem::remove_all(res, ec);
}

// Renamed on the label alone, the fields that name it no longer find it: the café does not
// open, and the error names the scene file, the object and the field.
TEST(Coins, ALabelRenamedWhereItsFieldsStillNameItStopsTheLoad) {
    const std::filesystem::path res = scenesWithTheCoinLabelRenamed("level1/hud.json");
    headless::HostOptions o = options();
    o.resourceDir = res;
    headless::Host h(o);
    EXPECT_FALSE(h.start("Level1"));
    EXPECT_TRUE(
        h.log().contains("scene error: level1.json: object 'Main Camera': UpgradeScript: "
                         "field 'totalCoin': no object named \"txtCoin\""))
        << h.log().lines.back();
    std::error_code ec;
    std::filesystem::remove_all(res, ec);
}

}  // namespace
