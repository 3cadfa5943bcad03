// Café upgrades through the real café: the panel's prices and buy buttons against the coin
// label, the three ways of buying, what each upgrade changes in the café (counter capacity,
// seats that customers use, the coffee machine's grinder and speed, the bread glass's donut),
// the room rebuilt after a restart, the save files, a tampered save, both languages and the
// celebration of a purchase.
#include <gtest/gtest.h>

#include <set>

#include "cafe/seat_table.h"
#include "floor/character_script.h"
#include "kitchen/upgrade_celebration.h"
#include "kitchen/upgrade_script.h"
#include "state/nrbf/records.h"
#include "tests/cafe/cafe_test_support.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;
using cafetest::linesStartingWith;
using cafetest::readsBackExactly;

// The reference is taken by dereferencing the component on "Main Camera", so the host must already
// have a café scene loaded. Each host has its own script: ask again after a restart.
UpgradeScript& upgrades(headless::Host& h) {
    return *h.object("Main Camera")->get<UpgradeScript>();
}

// Gives false for a missing object as well as for one that is inactive itself or under an inactive
// parent. A check that expects false therefore can't tell a misspelt name from a hidden object.
bool shown(headless::Host& h, const std::string& name) {
    engine::GameObject* o = h.object(name);
    return o && o->activeInHierarchy();
}

// Replaces the balance, it does not add to it: a new café holds 200, yet after giving 4000 and
// spending 4000 the tests expect 0.
void giveCoins(headless::Host& h, int coins) {
    setCoins(h, coins);
    h.frames(1);  // the buy buttons follow the label in the next frame
}

// Buys as the player does: the panel open, the buy button tapped.
std::string buy(headless::Host& h, const std::string& button) {
    // The canvas layer tells whether the panel is already open, so several purchases in a row tap
    // btn_upgrade once and then go straight to the buy buttons.
    if (h.object("upgradecanvas")->layer() != "Convo") {
        // An empty string means the tap went through. Otherwise the reason is handed back, so the
        // caller's ASSERT_EQ against "" prints why the panel could not be opened.
        std::string why = h.tap("btn_upgrade");
        if (!why.empty()) return why;
    }
    // No frame is requested after the tap. A test that looks at the buy buttons next has to run
    // one itself, since they follow the coin label a frame later.
    return h.tap(button);
}

// The assertion sits in a helper, so a failure marks the test as failed and leaves this function,
// but the calling test runs on.
void closePanel(headless::Host& h) {
    ASSERT_EQ(h.tap("btn_close_upgradecanvas"), "");
}

// Adds nothing to CafeTest; it gives these tests a suite name of their own.
class Upgrades : public CafeTest {};

TEST_F(Upgrades, ANewCafeShowsThePricesAndOffersWhatTheCoinLabelAffords) {
    headless::Host& h = startCafe();
    h.frames(1);
    EXPECT_EQ(text(h, "txtCoin"), "200");
    EXPECT_EQ(text(h, "upgrTextFrontTable"), "4000");
    EXPECT_EQ(text(h, "upgrTextCustTable"), "1500");
    EXPECT_EQ(text(h, "upgrTextMenu"), "2500");
    EXPECT_EQ(text(h, "upgrTextCoffee"), "5000");
    EXPECT_EQ(text(h, "upgrTextBread"), "800");
    for (std::string_view object : UpgradeScript::kUpgradeableItems)
        EXPECT_FALSE(shown(h, std::string(object))) << object;
    for (std::string_view chair : UpgradeScript::kUpgradeableChairs)
        EXPECT_FALSE(shown(h, std::string(chair))) << chair;
    EXPECT_TRUE(shown(h, "grinderset"));
    // Two is the counter's capacity without any purchase. Each bar table adds two: 2, then 4, then
    // 6.
    EXPECT_EQ(kitchenOf(h).checkActiveTable(), 2);

    // The bar-table button at the 3999/4000 boundary; the others follow their own prices.
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {200, {false, false, false, false, false}}, {799, {false, false, false, false, false}},
        {800, {false, false, false, false, true}},  {1500, {false, false, false, true, true}},
        {3999, {true, false, false, true, true}},   {4000, {true, false, true, true, true}},
        {5000, {true, true, true, true, true}}};
    // The flags follow kButtonList: menu 2500, coffee 5000, bar table 4000, customer table 1500,
    // bread 800. A price is affordable when the coins equal it, so 799 offers nothing and 800
    // offers bread alone.
    for (const auto& [coins, offered] : cases) {
        giveCoins(h, coins);
        // activeSelf reads the button's own flag and leaves its parents out, which matters because
        // this test never opens the panel.
        for (size_t item = 0; item < offered.size(); ++item)
            EXPECT_EQ(h.object(std::string(UpgradeScript::kButtonList[item]))->activeSelf(),
                      offered[item])
                << coins << " coins, item " << item;
    }
}

// The second table costs twice the first, and the item stays on sale until both are bought.
TEST_F(Upgrades, BarTablesCost4000Then8000AndRaiseTheCounterTo4Then6) {
    headless::Host& h = startCafe();
    giveCoins(h, 4000);
    ASSERT_EQ(buy(h, "upgrButtonFrontTable"), "");
    EXPECT_EQ(coins(h), 0);
    EXPECT_TRUE(shown(h, "table update"));
    EXPECT_FALSE(shown(h, "table update 1"));
    EXPECT_EQ(text(h, "upgrTextFrontTable"), "8000");
    EXPECT_EQ(kitchenOf(h).checkActiveTable(), 4);
    EXPECT_EQ(readsBackExactly<nrbf::SaveCoin>(h).jumlahCoin, 0);
    // The button catches up with the label in this frame: 0 coins do not cover the next price of
    // 8000, so it goes away although the item is not sold out.
    h.frames(1);
    EXPECT_FALSE(h.object("upgrButtonFrontTable")->activeSelf());

    // The extra 100 shows which price was charged: 8100 - 8000 leaves 100, while the first price
    // would have left 4100.
    giveCoins(h, 8100);
    ASSERT_EQ(buy(h, "upgrButtonFrontTable"), "");
    EXPECT_EQ(coins(h), 100);
    EXPECT_TRUE(shown(h, "table update 1"));
    EXPECT_FALSE(shown(h, "UpgradeFrontTable1")) << "sold out";
    EXPECT_EQ(kitchenOf(h).checkActiveTable(), 6);
    const auto saved = readsBackExactly<nrbf::SaveUpgrades>(h);
    EXPECT_EQ(saved.jumlahMejaDepan, 2);
    // Item 2, the bar table, is in the list of sold-out items now that both are bought, while the
    // activated list holds one name per table in order of purchase.
    EXPECT_EQ(saved.disableUpgrade, nrbf::BoxedInts(std::vector<std::optional<int32_t>>{2}));
    EXPECT_EQ(saved.activatedUpgrade, cafetest::list({"table update", "table update 1"}));

    // A bar-table press after the last one charges nothing and changes nothing but the save.
    ASSERT_EQ(h.press("Main Camera", "UpgradeScript.UpgradeItems", "2,4000"), "");
    // The press names the script's method directly because the sold-out item is hidden and has no
    // button to tap. Had the 4000 in its argument been charged, the balance would be -3900.
    EXPECT_EQ(coins(h), 100);
    EXPECT_EQ(readsBackExactly<nrbf::SaveUpgrades>(h), saved);
}

// The price grows by 1500 with each table: 1500 + 3000 + 4500 + 6000 = 15000, so the coins given
// run out exactly at the fourth.
TEST_F(Upgrades, FourCustomerTablesCost15000AndCustomersSitOnTheirEightChairs) {
    headless::Host& h = startCafe();
    giveCoins(h, 15000);
    for (int n = 1; n <= 4; ++n) {
        // Read before the purchase, so the label must already show the price about to be charged:
        // for n = 3 it is 4500.
        EXPECT_EQ(text(h, "upgrTextCustTable"), std::to_string(1500 * n));
        ASSERT_EQ(buy(h, "upgrButtonCustTable"), "") << n;
        h.frames(1);
    }
    EXPECT_EQ(coins(h), 0);
    EXPECT_FALSE(shown(h, "UpgradeCustomerTable1")) << "sold out";
    for (std::string_view chair : UpgradeScript::kUpgradeableChairs)
        EXPECT_TRUE(shown(h, std::string(chair))) << chair;
    for (const char* table : {"meja_1_3", "meja_1_4", "meja_1_5", "meja_1_6"})
        EXPECT_TRUE(shown(h, table)) << table;
    const auto saved = readsBackExactly<nrbf::SaveUpgrades>(h);
    EXPECT_EQ(saved.jumlahMejaCust, 4);
    // Four tables with two chairs each make 4 + 8 = 12 names. A table's name comes before its
    // chairs, so index 0 is the first table and index 2 one of its chairs.
    EXPECT_EQ(saved.activatedUpgrade->size(), 12u);
    EXPECT_EQ((*saved.activatedUpgrade)[0], "meja_1_3");
    EXPECT_EQ((*saved.activatedUpgrade)[2], "chair_1_6");
    closePanel(h);

    // Customers come in and take the new seats as well as the old ones.
    const std::set<int> newSeats = {2, 5, 6, 7, 8, 9, 10, 11};
    std::set<int> used;
    CharacterScript& floor = *h.object("Main Camera")->get<CharacterScript>();
    // Looks at the floor once in 60 frames, at most 480 times, and stops early at three different
    // new seats. The set counts a seat once however often it is taken.
    for (int look = 0; look < 8 * 60 && used.size() < 3; ++look) {
        h.frames(60);
        // A row whose seat cell holds no seat gives an empty optional and is skipped, as are the
        // seats that a new café already has.
        for (const cafe::GuestCells& row : cafetest::table(floor))
            if (auto seat = cafetest::seatOfCell(row[cafe::kSeatCell]);
                seat && newSeats.count(*seat))
                used.insert(*seat);
    }
    EXPECT_GE(used.size(), 3u) << "customers sat on the new chairs";
}

TEST_F(Upgrades, TheCoffeeMachineHidesTheGrinderAndDoublesCoffeeSpeed) {
    headless::Host& h = startCafe();
    giveCoins(h, 5000);
    ASSERT_EQ(buy(h, "upgrButtonCoffee"), "");
    EXPECT_TRUE(shown(h, "mesin kopi"));
    EXPECT_FALSE(shown(h, "UpgradeCoffe"));
    EXPECT_TRUE(shown(h, "grinderset")) << "until the panel closes";
    closePanel(h);
    EXPECT_FALSE(shown(h, "grinderset"));
    ASSERT_EQ(request(h, "espresso"), "");
    EXPECT_FLOAT_EQ(bar(h).increasedValue, 0.0056f);

    headless::Host& again = startCafe(5);
    again.frames(1);
    // No panel is closed in this second run, so loading the save must hide the grinder by itself.
    EXPECT_TRUE(shown(again, "mesin kopi"));
    EXPECT_FALSE(shown(again, "grinderset"));
    EXPECT_FALSE(shown(again, "UpgradeCoffe"));
}

TEST_F(Upgrades, TheBreadGlassMakesDonutAvailableInTheNextFrame) {
    headless::Host& h = startCafe();
    h.frames(1);
    EXPECT_TRUE(covered(h, "donut"));
    giveCoins(h, 800);
    ASSERT_EQ(buy(h, "upgrButtonBread"), "");
    EXPECT_TRUE(shown(h, "bread_glass"));
    EXPECT_FALSE(shown(h, "UpgradeBread"));
    // The donut's cover is expected to be gone after this frame, not straight after the purchase.
    h.frames(1);
    EXPECT_FALSE(covered(h, "donut"));
    // Bread is sold once, so item 4 is listed after a single purchase; the bar table needs two.
    EXPECT_EQ(readsBackExactly<nrbf::SaveUpgrades>(h).disableUpgrade,
              nrbf::BoxedInts(std::vector<std::optional<int32_t>>{4}));
}

// The café's rules follow what was bought, as the upgrade save keeps it, never what the room
// happens to show: an upgrade shown without a purchase grants nothing, and a bought one hidden
// keeps what it gives.
TEST_F(Upgrades, TheRulesFollowWhatWasBoughtNotWhatTheRoomShows) {
    const char* room[] = {"table update", "table update 1", "mesin kopi", "bread_glass"};
    headless::Host& h = startCafe();
    for (const char* name : room)
        h.object(name)->setActive(true);
    h.frames(1);
    // Both bar tables are visible here. If visibility counted, the capacity would be 6 and not 2.
    EXPECT_EQ(kitchenOf(h).checkActiveTable(), 2);
    EXPECT_TRUE(covered(h, "donut"));

    // Pays for one bar table, the coffee machine and the bread glass, 9800 in all. The second bar
    // table stays unbought although it is visible.
    giveCoins(h, 4000 + 5000 + 800);
    for (const char* button : {"upgrButtonFrontTable", "upgrButtonCoffee", "upgrButtonBread"})
        ASSERT_EQ(buy(h, button), "") << button;
    closePanel(h);
    for (const char* name : room)
        h.object(name)->setActive(false);
    h.frames(1);
    // One bought table gives 4. Counting visible tables would give 2 now that they are hidden.
    EXPECT_EQ(kitchenOf(h).checkActiveTable(), 4);
    EXPECT_FALSE(covered(h, "donut"));
    ASSERT_EQ(request(h, "espresso"), "");
    EXPECT_FLOAT_EQ(bar(h).increasedValue, 0.0056f);
}

TEST_F(Upgrades, TheRoomComesBackAfterARestartWithSoldOutItemsHidden) {
    headless::Host& h = startCafe();
    giveCoins(h, 2500 + 1500 + 4000);
    ASSERT_EQ(buy(h, "upgrButtonMenu"), "");
    ASSERT_EQ(buy(h, "upgrButtonCustTable"), "");
    ASSERT_EQ(buy(h, "upgrButtonFrontTable"), "");
    EXPECT_EQ(coins(h), 0);

    headless::Host& again = startCafe(3);
    again.frames(1);
    EXPECT_EQ(text(again, "txtCoin"), "0");
    // One customer table brings meja_1_3 with chair_1_3 and chair_1_6, so the chair numbers do not
    // simply run on from the table's.
    for (const char* bought : {"wall menu", "meja_1_3", "chair_1_3", "chair_1_6", "table update"})
        EXPECT_TRUE(shown(again, bought)) << bought;
    for (const char* notBought :
         {"mesin kopi", "table update 1", "meja_1_4", "chair_1_7", "bread_glass"})
        EXPECT_FALSE(shown(again, notBought)) << notBought;
    EXPECT_FALSE(shown(again, "UpgradeMenuMakan"));
    // The menu is sold once and is gone, but the bar and customer tables still have further ones
    // to sell.
    for (const char* item : {"UpgradeCoffe", "UpgradeFrontTable1", "UpgradeCustomerTable1"})
        EXPECT_TRUE(shown(again, item)) << item;
    // The next price comes from the restored count: with one of each bought, 1500 * 2 = 3000 and
    // 4000 * 2 = 8000.
    EXPECT_EQ(text(again, "upgrTextCustTable"), "3000");
    EXPECT_EQ(text(again, "upgrTextFrontTable"), "8000");
    EXPECT_EQ(kitchenOf(again).checkActiveTable(), 4);
    EXPECT_TRUE(again.log().contains("Upgrade Item Data Loaded"));
}

TEST_F(Upgrades, EveryUpgradeBoughtLeavesTheNoteThatTheCafeHasEverything) {
    headless::Host& h = startCafe();
    // The bar tables appear as 4000 + 8000 and the four customer tables together as 15000, 35300
    // in all for nine purchases.
    giveCoins(h, 800 + 2500 + 5000 + 4000 + 8000 + 15000);
    EXPECT_FALSE(shown(h, "upgrade_all_done"));
    for (const char* button :
         {"upgrButtonBread", "upgrButtonMenu", "upgrButtonCoffee", "upgrButtonFrontTable",
          "upgrButtonFrontTable", "upgrButtonCustTable", "upgrButtonCustTable",
          "upgrButtonCustTable", "upgrButtonCustTable"}) {
        ASSERT_EQ(buy(h, button), "") << button;
        h.frames(1);
    }
    EXPECT_EQ(coins(h), 0);
    EXPECT_TRUE(shown(h, "upgrade_all_done"));
    for (std::string_view item : UpgradeScript::kDisableItems)
        EXPECT_FALSE(shown(h, std::string(item))) << item;

    // The note must also appear from the save alone, with no purchase made in this run.
    headless::Host& again = startCafe(1);
    ASSERT_EQ(again.tap("btn_upgrade"), "");
    EXPECT_TRUE(shown(again, "upgrade_all_done"));
    EXPECT_EQ(kitchenOf(again).checkActiveTable(), 6);
}

// Tampered saves: whatever the file says, the café holds only what it can hold and grants
// nothing the file does not name; one log line tells of the repair.
TEST_F(Upgrades, ATamperedSaveIsHeldInRange) {
    // Holds the record to write and what the next start must make of it: the two counts after
    // repair, the objects in the room and the items taken off sale.
    struct Case {
        const char* what;
        nrbf::SaveUpgrades save;
        int barTables, customerTables;
        std::vector<const char*> shownObjects;
        std::vector<const char*> hiddenItems;
    };
    using Items = std::vector<std::optional<int32_t>>;
    // The last two numbers of a save are the bar and customer table counts, held to 0..2 and 0..4,
    // so -3 and -7 become 0 and 0, and 1 << 30 and 99 become 2 and 4. Of the listed items -1, 5,
    // 1000, null and 4, just 4 is an item, which hides bread.
    const std::vector<Case> cases = {
        {"negative counts", {Items{}, cafetest::list({}), -3, -7}, 0, 0, {}, {}},
        {"huge counts", {Items{}, cafetest::list({}), 1 << 30, 99}, 2, 4, {}, {}},
        {"unknown names",
         {Items{}, cafetest::list({"golden throne", "chair_1_99"}), 0, 0},
         0,
         0,
         {},
         {}},
        {"items out of range",
         {Items{-1, 5, 1000, std::nullopt, 4}, cafetest::list({}), 0, 0},
         0,
         0,
         {},
         {"UpgradeBread"}},
        {"a named table",
         {Items{}, cafetest::list({"meja_1_3", "chair_1_3"}), 0, 0},
         0,
         0,
         {"meja_1_3", "chair_1_3"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Host& h = startCafe();
        // Written over the first café's data, so the second start is the one that reads and
        // repairs it.
        ASSERT_TRUE(store(h).save(c.save));
        headless::Host& again = startCafe(1);
        again.frames(2);
        UpgradeScript& u = upgrades(again);
        EXPECT_EQ(u.jumlahMejaDepan, c.barTables);
        EXPECT_EQ(u.jumlahMejaCust, c.customerTables);
        // Compares in both directions: a named object must be shown and an unnamed one hidden. The
        // huge counts therefore put no table in the room.
        for (std::string_view object : UpgradeScript::kUpgradeableItems) {
            const bool named =
                std::find_if(c.shownObjects.begin(), c.shownObjects.end(),
                             [&](const char* n) { return object == n; }) != c.shownObjects.end();
            EXPECT_EQ(shown(again, std::string(object)), named) << object;
        }
        for (const char* item : c.hiddenItems)
            EXPECT_FALSE(shown(again, item)) << item;
        // Tables held at their most are sold out, not offered for nothing.
        EXPECT_EQ(shown(again, "UpgradeFrontTable1"), c.barTables < 2);
        EXPECT_EQ(shown(again, "UpgradeCustomerTable1"), c.customerTables < 4);
        // Stays 2 even where the count is held at 2, because no case names a bar table among the
        // activated upgrades.
        EXPECT_EQ(kitchenOf(again).checkActiveTable(), 2);
        // The named table is the one save that needs no repair, so it must log nothing. The others
        // log a single line, however many entries were wrong.
        const bool repaired = std::string(c.what) != "a named table";
        EXPECT_EQ(linesStartingWith(again, "Upgrade save held in range"), repaired ? 1u : 0u);
    }
}

TEST_F(Upgrades, ACoinSaveBelowZeroIsHeldAtZero) {
    headless::Host& h = startCafe();
    ASSERT_TRUE(store(h).save(nrbf::SaveCoin{.jumlahCoin = -500}));
    headless::Host& again = startCafe(1);
    again.frames(1);
    EXPECT_EQ(text(again, "txtCoin"), "0");
    EXPECT_EQ(linesStartingWith(again, "Coin save below 0 held at 0"), 1u);
}

TEST_F(Upgrades, NamesAndDescriptionsFollowTheLanguage) {
    headless::Host& h = startCafe();
    EXPECT_EQ(text(h, "UpgradeMenuMakan_name"), "Food Menu");
    EXPECT_EQ(text(h, "UpgradeBread_desc"), "Ara will be able to make bread");
    EXPECT_EQ(text(h, "upgrButtonMenu_label"), "Buy");
    // Language 0 is Indonesian, while a new café starts in English. The setting is written to the
    // save and takes effect at the next start.
    ASSERT_TRUE(
        store(h).save(nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 1, .bgmSetting = 1}));
    headless::Host& again = startCafe(1);
    const std::vector<std::pair<std::string, std::string>> indonesian = {
        {"UpgradeMenuMakan_name", "Menu Makanan"},
        {"UpgradeMenuMakan_desc", "Pelanggan akan memesan lebih cepat"},
        {"UpgradeCoffe_name", "Mesin Kopi"},
        {"UpgradeCoffe_desc", "Ara dapat menyajikan kopi lebih cepat"},
        {"UpgradeFrontTable1_name", "Meja Bar"},
        {"UpgradeFrontTable1_desc", "Dapat menampung lebih makanan yang siap saji"},
        {"UpgradeCustomerTable1_name", "Meja Pelanggan"},
        {"UpgradeCustomerTable1_desc", "Menambah kapasitas pelanggan"},
        {"UpgradeBread_name", "Tempat Roti"},
        {"UpgradeBread_desc", "Ara bisa menyajikan menu roti"},
        {"upgrButtonMenu_label", "Beli"},
        {"upgradecanvas/1/1/0", "Renovasi Kafe"}};
    for (const auto& [label, words] : indonesian)
        EXPECT_EQ(text(again, label), words);
}

TEST_F(Upgrades, APurchaseIsCelebratedWithAFanfareAndAPopOnceTheCafeIsInView) {
    headless::Host& h = startCafe();
    giveCoins(h, 800);
    // Voices started earlier stay in the recording, so the search for the fanfare begins at this
    // count.
    const size_t voices = h.audio().voices.size();
    ASSERT_EQ(buy(h, "upgrButtonBread"), "");
    bool fanfare = false;
    for (size_t v = voices; v < h.audio().voices.size(); ++v)
        fanfare |= h.audio().voices[v].clip == UpgradeCelebration::kFanfare;
    EXPECT_TRUE(fanfare);
    engine::GameObject* glass = h.object("bread_glass");
    // Taken while the panel still covers the café, so it is the resting size that the pop must
    // start from and return to.
    const engine::Vec3 size = glass->localScale();
    h.frames(10);
    EXPECT_EQ(glass->localScale(), size) << "no pop behind the panel";
    EXPECT_FALSE(shown(h, "upgrade_sparkle"));

    closePanel(h);
    // Eight frames land in the middle of the pop, where the glass is larger than at rest.
    h.frames(8);
    EXPECT_GT(glass->localScale().x, size.x);
    EXPECT_TRUE(shown(h, "upgrade_sparkle"));
    // Together with the eight frames before, this runs past the celebration's full length. The
    // size is compared exactly, so the pop must restore it without any drift.
    h.frames(UpgradeCelebration::kFrames);
    EXPECT_EQ(glass->localScale(), size);
    EXPECT_FALSE(shown(h, "upgrade_sparkle"));
}

}  // namespace
