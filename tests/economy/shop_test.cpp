// The shop through the real café: a new game, the buy buttons at the balances that decide
// them, a recipe bought and cooked across a restart, the costume Ara wears and keeps, the filters,
// the save files, a tampered save and both languages.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/shop_controller.h"
#include "kitchen/ara_cook_script.h"
#include "state/nrbf/records.h"
#include "tests/cafe/cafe_test_support.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;
using cafetest::linesStartingWith;
using cafetest::readsBackExactly;

// Plays the shop through the buttons a player taps and checks what follows: the gem label, which
// buttons an item shows, the recipes uncovered in the kitchen, Ara's picture and the save files. A
// purchase takes effect at once, but the buttons follow the balance on the next frame, so the
// tests let one frame pass between purchases. To see what survives, a test starts a second café on
// the same directory and goes on with the host that startCafe returns.
shopcontroller& shop(headless::Host& h) {
    return *h.object("frontshop")->get<shopcontroller>();
}

// A name that finds no object counts as not shown. The whole chain of parents is asked, so a
// button that is active itself but sits under a hidden entry is not shown either, while the checks
// on activeSelf look at the button alone.
bool shown(headless::Host& h, const std::string& name) {
    engine::GameObject* o = h.object(name);
    return o && o->activeInHierarchy();
}

void givePremium(headless::Host& h, int gems) {
    setPremium(h, gems);
    h.frames(1);
}

// Opens the item page as the player does, from the café's shop button.
void openItems(headless::Host& h) {
    ASSERT_EQ(h.tap("btn_shop"), "");
    ASSERT_EQ(h.tap("btn_shop_all"), "");
    h.frames(1);
}

// Taps a button of the item page's list, scrolling the list to it as a finger would.
std::string tapInList(headless::Host& h, const std::string& button) {
    auto* view = h.object("shop_view")->get<engine::ScrollView>();
    // An earlier tap may have left the list anywhere, and the loop below scrolls one way only, so
    // each search begins at the top.
    engine::Vec3 top = view->content->localPosition();
    top.y = 0;
    view->content->setLocalPosition(top);
    h.frames(1);
    std::string why;
    // Twelve steps of 160 cover 1920 units of list. If the button is still out of view after that,
    // the last reason goes back to the caller, whose assertion prints it.
    for (int step = 0; step < 12; ++step) {
        why = h.tap(button);
        // An empty reason means the tap landed. A reason other than being out of view would not be
        // cured by scrolling, so it is returned at once.
        if (why.find("scrolled out of view") == std::string::npos) return why;
        view->scrollBy(160);
        h.frames(1);
    }
    return why;
}

// The button's name is also the item's name in the save and in the bought list, so the spelling
// has to stay: 6 gives receipe6_buy.
std::string recipeBuy(int n) {
    return "receipe" + std::to_string(n) + "_buy";
}

class Shop : public CafeTest {};

TEST_F(Shop, ANewGameOwnsTheFirstCostumeOnlyAndWearsIt) {
    headless::Host& h = startCafe();
    openItems(h);
    EXPECT_EQ(shop(h).getBoughtItems(), std::vector<std::string>{"costume1_buy"});
    EXPECT_EQ(text(h, "txtPremium"), "33");
    EXPECT_FALSE(h.object("costume1_buy")->activeSelf());
    EXPECT_FALSE(h.object("costume1_use")->activeSelf()) << "worn";
    EXPECT_TRUE(shown(h, "shop_costume1_worn"));
    EXPECT_EQ(shop(h).activeAra, "costume1_use");
    // Nothing has been bought or spent, so the first costume and the 33 gems are starting values
    // that need no file.
    EXPECT_FALSE(h.saves().exists("/itembought.save"));
    EXPECT_FALSE(h.saves().exists("/coinpremsave.save"));
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(shown(h, recipeBuy(n))) << n;
    EXPECT_TRUE(shown(h, "costume2_buy"));
    EXPECT_TRUE(shown(h, "costume3_buy"));
}

// Costumes are offered above 5 gems, recipes above 2; what is bought stays in use.
TEST_F(Shop, BuyButtonsFollowTheBalance) {
    headless::Host& h = startCafe();
    openItems(h);
    ASSERT_EQ(tapInList(h, "costume3_buy"), "");
    ASSERT_EQ(tapInList(h, recipeBuy(2)), "");
    struct Case {
        int gems;
        bool recipes, costume2;
    };
    for (const Case& c : {Case{6, true, true}, Case{5, true, false}, Case{3, true, false},
                          Case{2, false, false}, Case{0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.gems) + " gems");
        givePremium(h, c.gems);
        EXPECT_EQ(shown(h, recipeBuy(1)), c.recipes);
        EXPECT_FALSE(shown(h, recipeBuy(2))) << "bought";
        EXPECT_TRUE(shown(h, "shop_recipe2_owned"));
        EXPECT_EQ(shown(h, "costume2_buy"), c.costume2);
        EXPECT_FALSE(shown(h, "shop_costume2_use"));
        EXPECT_EQ(text(h, "txtcostume2"), "BUY");
        EXPECT_FALSE(shown(h, "costume3_buy"));
        EXPECT_TRUE(shown(h, "shop_costume3_use"));
        EXPECT_TRUE(shown(h, "costume3_use"));
        EXPECT_EQ(text(h, "txtcostume3"), "USED");
    }
}

TEST_F(Shop, ABoughtRecipeCooksFromTheNextFrameAndSurvivesARestart) {
    headless::Host& h = startCafe();
    h.frames(1);
    EXPECT_TRUE(covered(h, "chamomile tea"));
    openItems(h);
    // Clears away a roster written earlier, so the file found after the purchase must come from
    // the purchase. Having had no file to remove is fine too.
    ASSERT_TRUE(h.saves().remove("/charasave.save") || !h.saves().exists("/charasave.save"));
    ASSERT_EQ(tapInList(h, recipeBuy(6)), "");
    // A recipe costs 3 of the 33 gems.
    EXPECT_EQ(text(h, "txtPremium"), "30");
    EXPECT_FALSE(h.object(recipeBuy(6))->activeSelf());
    EXPECT_TRUE(h.saves().exists("/charasave.save")) << "the roster is written at once";
    EXPECT_TRUE(h.log().contains("Items Saved"));
    // Removed once more, so that the second write can be told from the first.
    h.saves().remove("/charasave.save");
    h.frames(1);
    EXPECT_FALSE(covered(h, "chamomile tea"));
    // Only the recipe that was bought is uncovered.
    EXPECT_TRUE(covered(h, "peach tea"));
    // With the frame above this makes 58 frames since the purchase, just short of a second; the
    // three frames that follow carry it past.
    h.frames(57);
    EXPECT_FALSE(h.saves().exists("/charasave.save"));
    h.frames(3);
    EXPECT_TRUE(h.saves().exists("/charasave.save")) << "and again a second later";

    // The first costume is written along with the purchase, although it was never bought.
    const auto items = readsBackExactly<nrbf::SaveItemPurchased>(h);
    EXPECT_EQ(items.items, cafetest::list({"costume1_buy", "receipe6_buy"}));
    EXPECT_EQ(readsBackExactly<nrbf::SavePremCoin>(h).jumlahCoin, 30);

    headless::Host& again = startCafe(5);
    again.frames(1);
    EXPECT_FALSE(covered(again, "chamomile tea"));
    EXPECT_EQ(text(again, "txtPremium"), "30");
    EXPECT_FALSE(again.object(recipeBuy(6))->activeSelf());
    // Given a name, getBoughtItems answers 1 for an owned item and 0 for another, here from the
    // list loaded at the restart.
    EXPECT_EQ(shop(again).getBoughtItems("receipe6_buy"), 1);
    EXPECT_EQ(shop(again).getBoughtItems("receipe5_buy"), 0);
}

// 33 gems buy the seven recipes and both costumes in any order, down to 0, and never less.
TEST_F(Shop, TheStartingGemsBuyEverythingInAnyOrder) {
    // Seven recipes at 3 gems take 21 and the two costumes take the other 12. The second order
    // comes to its last costume with exactly its price left, so an offer limit set any higher
    // would stop it.
    const std::vector<std::vector<std::string>> orders = {
        {"costume2_buy", "costume3_buy", "receipe1_buy", "receipe2_buy", "receipe3_buy",
         "receipe4_buy", "receipe5_buy", "receipe6_buy", "receipe7_buy"},
        {"receipe7_buy", "receipe6_buy", "receipe5_buy", "receipe4_buy", "receipe3_buy",
         "receipe2_buy", "receipe1_buy", "costume3_buy", "costume2_buy"},
        {"receipe1_buy", "costume2_buy", "receipe2_buy", "receipe3_buy", "costume3_buy",
         "receipe4_buy", "receipe5_buy", "receipe6_buy", "receipe7_buy"}};
    for (const auto& order : orders) {
        headless::Host& h = startCafe();
        // This café serves only to reach the saves. With both gone, the next start falls back on
        // 33 gems and the first costume, so one order's purchases do not carry into the next.
        h.saves().remove("/itembought.save");
        h.saves().remove("/coinpremsave.save");
        headless::Host& fresh = startCafe(1);
        openItems(fresh);
        for (const std::string& item : order) {
            ASSERT_EQ(tapInList(fresh, item), "") << item;
            fresh.frames(1);
        }
        EXPECT_EQ(text(fresh, "txtPremium"), "0");
        // The nine purchases and the first costume.
        EXPECT_EQ(shop(fresh).getBoughtItems().size(), 10u);
    }
}

// The costume put on is kept: after a restart (as after a chapter, which reloads the café) Ara
// wears it at the counter and on the shop's front, and the shop marks it as worn.
TEST_F(Shop, AraKeepsTheChosenCostumeAcrossARestart) {
    headless::Host& h = startCafe();
    openItems(h);
    ASSERT_EQ(tapInList(h, "costume2_buy"), "");
    h.frames(1);
    ASSERT_EQ(tapInList(h, "costume2_use"), "");
    engine::GameObject* ara = h.object("ara_hp_3");
    EXPECT_EQ(engine::pictureOf(*ara), "ara_costume2_idle");
    EXPECT_EQ(shop(h).activeAra, "costume2_use");
    EXPECT_FALSE(h.object("costume2_use")->activeSelf());
    EXPECT_TRUE(h.object("costume1_use")->activeSelf());
    ASSERT_EQ(request(h, "espresso"), "");
    h.frames(3);
    EXPECT_EQ(ara->get<engine::SpriteAnimation>()->animation, "ara_costume2_cook");

    headless::Host& again = startCafe(2);
    again.frames(1);
    EXPECT_EQ(shop(again).activeAra, "costume2_use");
    EXPECT_FALSE(again.object("costume2_use")->activeSelf());
    EXPECT_TRUE(again.object("costume1_use")->activeSelf());
    EXPECT_EQ(again.object("ara_hp_3")->get<AraCookScript>()->costumename, "costume2");
    EXPECT_EQ(engine::pictureOf(*again.object("ara_hp_3")), "ara_costume2_idle");
    EXPECT_EQ(engine::pictureOf(*again.object("frontshop_ara")), "ara_costume2_idle");
    openItems(again);

    // Back in the apron, the apron is what the next café shows.
    ASSERT_EQ(tapInList(again, "costume1_use"), "");
    headless::Host& third = startCafe(2);
    third.frames(1);
    EXPECT_EQ(shop(third).activeAra, "costume1_use");
    EXPECT_EQ(engine::pictureOf(*third.object("ara_hp_3")), "ara_opr_1");
    EXPECT_EQ(engine::pictureOf(*third.object("frontshop_ara")), "ara_hp_1");
}

// A stored costume that is not owned (its purchase lost, or a name the shop does not sell)
// leaves Ara in the apron, with one log line; a Wear press for a costume not owned does nothing.
TEST_F(Shop, ACostumeNotOwnedIsNeverWorn) {
    for (const char* stored : {"costume3", "costume9", "../costume2"}) {
        SCOPED_TRACE(stored);
        headless::Host& h = startCafe();
        h.prefs().setString("costume", stored);
        headless::Host& again = startCafe(1);
        again.frames(1);
        EXPECT_EQ(shop(again).activeAra, "costume1_use");
        EXPECT_EQ(engine::pictureOf(*again.object("ara_hp_3")), "ara_opr_1");
        EXPECT_EQ(linesStartingWith(again, "The stored costume is not owned"), 1u);
        EXPECT_EQ(again.press("frontshop", "shopcontroller.useCostume", "costume3_use"), "");
        EXPECT_EQ(shop(again).activeAra, "costume1_use");
        host_.reset();
    }
}

TEST_F(Shop, TheFilterTabsShowTheirEntriesAndMarkTheChosenTab) {
    headless::Host& h = startCafe();
    openItems(h);
    struct Case {
        const char* tab;
        bool recipes, costumes;
    };
    for (const Case& c : {Case{"shopreceipt", true, false}, Case{"shopcostume", false, true},
                          Case{"shopall", true, true}}) {
        SCOPED_TRACE(c.tab);
        ASSERT_EQ(h.tap(c.tab), "");
        // Picking a tab must also unmark the one chosen before, so all three are checked each
        // time.
        for (const char* tab : {"shopall", "shopreceipt", "shopcostume"})
            EXPECT_EQ(engine::pictureOf(*h.object(tab)),
                      std::string(tab) == c.tab ? "slctd" : "notslctdl");
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(shown(h, "shop_recipe" + std::to_string(n)), c.recipes);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(shown(h, "shop_costume" + std::to_string(n)), c.costumes);
    }
    // The front page's ways in open the item page on their filter; closing it goes back.
    ASSERT_EQ(h.tap("btn_close_shopitemcanvas"), "");
    // The pages change places by layer: the one in front is on Convo, the other on Default.
    EXPECT_EQ(cafetest::layerOf(h, "frontshop"), "Convo");
    EXPECT_EQ(cafetest::layerOf(h, "shopitemcanvas"), "Default");
    ASSERT_EQ(h.tap("btn_shop_costumes"), "");
    EXPECT_EQ(cafetest::layerOf(h, "shopitemcanvas"), "Convo");
    EXPECT_EQ(cafetest::layerOf(h, "frontshop"), "Default");
    // The costumes button opens the page already filtered, though the last filter used was the one
    // for everything.
    EXPECT_FALSE(shown(h, "shop_recipe1"));
    EXPECT_TRUE(shown(h, "shop_costume2"));
}

// A tampered save grants nothing it does not name and holds the balance at 0 or more.
TEST_F(Shop, ATamperedSaveIsHeldToWhatTheShopSells) {
    headless::Host& h = startCafe();
    // Two names the shop does not sell, one recipe listed twice, and no first costume. Loading
    // keeps receipe2_buy once and puts costume1_buy in front.
    ASSERT_TRUE(store(h).save(nrbf::SaveItemPurchased{
        .items = cafetest::list({"receipe9_buy", "receipe2_buy", "receipe2_buy", "golden_buy"})}));
    ASSERT_TRUE(store(h).save(nrbf::SavePremCoin{.jumlahCoin = -40}));
    headless::Host& again = startCafe(1);
    again.frames(1);
    EXPECT_EQ(shop(again).getBoughtItems(),
              (std::vector<std::string>{"costume1_buy", "receipe2_buy"}));
    EXPECT_EQ(text(again, "txtPremium"), "0");
    // Three entries are dropped, yet the log gets a single line for the whole list.
    EXPECT_EQ(linesStartingWith(again, "Bought items held"), 1u);
    EXPECT_EQ(linesStartingWith(again, "Premium balance below 0 held at 0"), 1u);
    EXPECT_FALSE(covered(again, "infused water"));
    EXPECT_TRUE(covered(again, "donat indomie"));
    // A press that no entry offers now changes nothing.
    ASSERT_EQ(again.press("frontshop", "shopcontroller.buyItems", "receipe1_buy"), "");
    // The press goes straight to buyItems, past the hidden button, so the refusal has to come from
    // the method itself.
    EXPECT_EQ(text(again, "txtPremium"), "0");
    EXPECT_EQ(shop(again).getBoughtItems("receipe1_buy"), 0);

    // A huge balance is kept as it is, and a null list is a list of the first costume.
    ASSERT_TRUE(store(again).save(nrbf::SaveItemPurchased{}));
    ASSERT_TRUE(store(again).save(nrbf::SavePremCoin{.jumlahCoin = 2147483647}));
    headless::Host& third = startCafe(1);
    third.frames(1);
    EXPECT_EQ(text(third, "txtPremium"), "2147483647");
    EXPECT_EQ(shop(third).getBoughtItems(), std::vector<std::string>{"costume1_buy"});
}

TEST_F(Shop, TheWordsFollowTheLanguage) {
    headless::Host& h = startCafe();
    ASSERT_TRUE(
        store(h).save(nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 1, .bgmSetting = 1}));
    // The language is set in a save, so it takes a new start for the words to change.
    headless::Host& again = startCafe(1);
    openItems(again);
    // Buying one costume lets both words be checked at once: DIMILIKI on costume2 and BELI on
    // costume3.
    ASSERT_EQ(tapInList(again, "costume2_buy"), "");
    again.frames(1);
    // The first label is reached by child positions below frontshop, the others by their own
    // names.
    const std::vector<std::pair<std::string, std::string>> indonesian = {
        {"frontshop/1/1/0", "Toko"},
        {"shopall_label", "Semua"},
        {"shopreceipt_label", "Resep"},
        {"shopcostume_label", "Kostum"},
        {"receipe1_buy_label", "BELI"},
        {"shop_recipe6_name", "Teh Chamomile"},
        {"shop_costume2_name", "Gaun Pantai"},
        {"txtcostume2", "DIMILIKI"},
        {"txtcostume3", "BELI"},
        {"costume2_use_label", "Pakai"},
        {"shop_costume1_worn_label", "Dipakai"},
        {"btn_shop_all_label", "Lihat semua"}};
    for (const auto& [label, words] : indonesian)
        EXPECT_EQ(text(again, label), words) << label;
}

}  // namespace
