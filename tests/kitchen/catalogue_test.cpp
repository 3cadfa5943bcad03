// The food catalogue as the café shows it: prices and satisfaction, which foods a new game
// offers, the kitchen filters, the names in both languages, and when a make button is offered.
#include <gtest/gtest.h>

#include <set>

#include "cafe/food_catalogue.h"
#include "kitchen/food_filters.h"
#include "kitchen/food_price.h"
#include "kitchen/make_food_button.h"
#include "state/pref_keys.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

// The ids go into a sorted set, so a test can compare whole lists with == whatever order the
// kitchen keeps them in. The set is built from cafe::kFoods on each call, so a food added there
// changes what the tests below expect.
std::set<std::string> allFoods() {
    std::set<std::string> out;
    for (const auto& f : cafe::kFoods)
        out.emplace(f.id);
    return out;
}

// Matching is exact: "Espresso" differs in case and "iced tea " by a trailing space, and both get
// 0 for price and satisfaction, as the empty name does. A 0 therefore marks an unknown food, not a
// free one.
TEST(FoodPrice, ComparesTheWholeIdentifier) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    const foodprice& prices = *h.object("kitchencanvas")->get<foodprice>();
    struct Case {
        const char* name;
        int price, satisfaction;
    };
    for (const Case& c : {Case{"hot cocholate", 100, 3}, Case{"espresso", 35, 1},
                          Case{"es teh tarik", 90, 2}, Case{"waffle ice cream", 150, 3},
                          Case{"Espresso", 0, 0}, Case{"iced tea ", 0, 0}, Case{"", 0, 0}}) {
        EXPECT_EQ(prices.getPrice(c.name), c.price) << c.name;
        EXPECT_EQ(prices.getSatisfactory(c.name), c.satisfaction) << c.name;
    }
    // Every entry of the kitchen list is a food the price list knows.
    for (engine::GameObject* entry : h.object("FoodPanel")->children())
        EXPECT_GT(prices.getPrice(entry->name()), 0) << entry->name();
    // The loop above would also pass on a list with entries missing, so the count is checked too:
    // 26 foods under the five narrower filters plus 5 that only "all" lists make 31.
    EXPECT_EQ(h.object("FoodPanel")->childCount(), 31u);
}

// The unlock keys the foods store are the ones the preference-store index lists.
TEST(FoodCatalogue, UnlockKeysAreTheIndexedPreferenceKeys) {
    // Comparing two sets fails both for a food key missing from the index and for an indexed key
    // no food uses. Foods without an unlock key are skipped, and a key shared by two foods would
    // count once.
    std::set<std::string> keys, indexed;
    for (const auto& f : cafe::kFoods)
        if (!f.unlockKey.empty()) keys.emplace(f.unlockKey);
    for (auto key : state::prefkey::kFoodUnlocked)
        indexed.emplace(key);
    EXPECT_EQ(keys, indexed);
}

TEST(FoodCatalogue, ANewGameOffersOnlyEspressoAndBlackTea) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.frames(2);
    for (const std::string& food : allFoods())
        EXPECT_EQ(covered(h, food), food != "espresso" && food != "iced tea") << food;
    // Starting a new game must leave the key absent; a covered food is not recorded as such in the
    // preferences.
    EXPECT_FALSE(h.prefs().hasKey("americano"));
}

TEST(FoodCatalogue, EachFilterListsItsFoodsAndOnlyAllListsTheFiveOthers) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(h.tap("btn_kitchen"), "");
    const std::set<std::string> allOnly = {"hojicha latte", "cheese cake", "golden cheese cake",
                                           "chamomile tea", "peach tea"};
    const std::vector<std::pair<std::string, std::set<std::string>>> filters = {
        {"kitchencoffee_a",
         {"espresso", "americano", "cappucino", "coffee latte", "v60", "vietnam drip"}},
        {"kitchencake_a", {"cupcake", "donut", "kue cubit", "pancake", "taiyaki", "croissant"}},
        {"kitchendessert_a", {"banana split", "waffle ice cream"}},
        {"kitchenfood_a", {"french fries", "hot dog", "sandwich", "donat indomie", "samosa"}},
        {"kitchennoncoffee_a",
         {"iced tea", "brown sugar tea", "es teh tarik", "hot cocholate", "lychee tea",
          "matcha latte", "infused water"}},
        {"kitchenall_a", allFoods()}};
    for (const auto& [filter, expected] : filters) {
        ASSERT_EQ(h.tap(filter), "") << filter;
        h.frames(1);
        std::set<std::string> shown;
        for (engine::GameObject* entry : h.object("FoodPanel")->children())
            if (entry->activeSelf()) shown.insert(entry->name());
        // Equality of the whole sets catches a food shown under the wrong filter as well as one
        // left out.
        EXPECT_EQ(shown, expected) << filter;
        for (const std::string& food : allOnly)
            EXPECT_EQ(shown.count(food), filter == "kitchenall_a" ? 1u : 0u)
                << filter << " " << food;
        // Exactly one filter button may look selected, so after each tap the one chosen before
        // must have gone back to "notslctdl".
        for (auto name : kitchen::kFilterButtons)
            EXPECT_EQ(engine::pictureOf(*h.object(std::string(name))),
                      name == filter ? "slctd" : "notslctdl");
    }
}

TEST(FoodCatalogue, NamesFollowTheLanguage) {
    headless::Host h(options());
    // The language is saved before the start because the first half checks the names the café sets
    // while it opens; the second half switches language in the running café by calling
    // translateFood.
    store(h).save(nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 1, .bgmSetting = 1});
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_EQ(text(h, "donut/3"), "Donat");
    EXPECT_EQ(text(h, "french fries/3"), "Kentang Goreng");
    EXPECT_EQ(text(h, "iced tea/3"), "Teh Hitam");
    EXPECT_EQ(text(h, "v60/3"), "v60");
    EXPECT_EQ(text(h, "kitchen_title_label"), "Dapur");
    EXPECT_EQ(text(h, "btn_make_samosa_label"), "Masak");
    store(h).save(nrbf::MainSettingSave{.langSetting = 1, .soundSetting = 1, .bgmSetting = 1});
    ASSERT_EQ(h.press("Main Camera", "KitchenScript.translateFood"), "");
    EXPECT_EQ(text(h, "donut/3"), "Donut");
    EXPECT_EQ(text(h, "es teh tarik/3"), "Teh Tarik");
    EXPECT_EQ(text(h, "kitchennoncoffee_a_label"), "Drinks");
}

// A make button is offered while coins >= the food's threshold and energy units > its own.
TEST(FoodCatalogue, MakeButtonsFollowCoinsAndEnergy) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    // Energy is given as a fraction of the bar. At level one the bar holds 10 units, so 0.2f is 2
    // units and 0.1f is 1.
    auto shownWith = [&](int coinsOnLabel, float energyValue) {
        setCoins(h, coinsOnLabel);
        energy(h).setCurrentValue(energyValue);
        h.frames(2);
        std::set<std::string> shown;
        for (const std::string& food : allFoods())
            if (makeButtonShown(h, food)) shown.insert(food);
        return shown;
    };
    const std::set<std::string> free1 = {"americano", "french fries", "lychee tea", "matcha latte"};
    // The three foods added here need more than 1 unit: with no coins they show at 2 units and
    // vanish at 1, while the first four need only more than 0.
    std::set<std::string> free2 = free1;
    free2.insert({"espresso", "iced tea", "donut"});
    EXPECT_EQ(shownWith(0, 0.2f), free2);
    EXPECT_EQ(shownWith(0, 0.1f), free1);
    // Ten coins at 1 unit add the foods with a coin threshold of at most 10, but espresso stays
    // hidden because coins do not make up for energy.
    std::set<std::string> ten1 = free1;
    ten1.insert({"v60", "pancake", "brown sugar tea"});
    EXPECT_EQ(shownWith(10, 0.1f), ten1);
    // The energy comparison is strict, so an empty bar hides every button however many coins there
    // are.
    EXPECT_EQ(shownWith(1000, 0), std::set<std::string>{});
    EXPECT_EQ(shownWith(1000, 1), allFoods());
}

// What each make costs (set on the buttons in the scene) never exceeds what its button needs
// to be shown, so a shown button can always be paid.
TEST(FoodCatalogue, EveryShownMakeButtonCanBePaid) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    for (const auto& food : cafe::kFoods) {
        const std::string id(food.id);
        auto* button = h.object("btn_make_" + id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_EQ(h.object(id)->child(2), button) << id;
        const auto* make = button->get<MakeFoodButton>();
        ASSERT_NE(make, nullptr) << id;
        EXPECT_EQ(make->food, id);
        // Units are whole numbers, so "more than energyAbove" first holds at energyAbove + 1.
        // Espresso takes 2 units, which makes its threshold 1; charging 3 would let a shown button
        // ask for energy the bar lacks.
        EXPECT_EQ(make->energy, food.energyAbove + 1) << id;  // the fewest units that show it
        EXPECT_LE(make->coins, food.minCoins) << id;
        // Espresso, for example, sells two portions at 35, which is 70 against a cost of 0 coins.
        EXPECT_GT(food.price * food.portions, make->coins) << id;  // a cooking sells for more
    }
}

}  // namespace
