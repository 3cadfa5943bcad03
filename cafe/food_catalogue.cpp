/*
 * Holds the table of foods and finds entries in it by identifier. level() and recipe() build the
 * rows for two of the unlock rules, and the remaining rows are written out directly. Lookups go
 * through foodIndex(), a scan from the front, and end in nothing, null or false for an unknown
 * identifier. The table is constant, so a pointer to an entry stays valid for the whole run.
 */
#include "cafe/food_catalogue.h"

namespace cafe {

namespace {

using C = Category;
using U = UnlockRule;

// A row for a food unlocked by another food's level. For coffee latte: sold at 90, satisfaction 2,
// 2 portions, button shown from 30 coins and with more than 1 whole energy unit, unlocked by
// americano at level 5.
constexpr FoodInfo level(std::string_view id, Category c, int price, int satisfaction, int portions,
                         int minCoins, int energyAbove, std::string_view prerequisite,
                         int requiredLevel, std::string_view key, std::string_view character = {},
                         int flag = 0) {
    return {id,       c,           price,        satisfaction, portions,
            minCoins, energyAbove, U::FoodLevel, prerequisite, requiredLevel,
            key,      character,   flag};
}

// Every recipe yields 2 portions and needs 30 coins and more than 2 whole energy units. Its
// prerequisite is a shop item, so the required level is 0 and the unlock key stays empty.
constexpr FoodInfo recipe(std::string_view id, Category c, int price, int satisfaction,
                          std::string_view item, std::string_view character, int flag) {
    return {id, c, price, satisfaction, 2, 30, 2, U::Recipe, item, 0, {}, character, flag};
}

}  // namespace

// The order of the rows is part of the save format: food experience is read back by position, so a
// row inserted or moved would hand one food's points to another. Identifiers, odd spellings
// included, are stored in the counter and queue saves and must stay as they are.
const std::array<FoodInfo, kFoodCount> kFoods = {{
    {"espresso", C::Coffee, 35, 1, 2, 0, 1, U::FromStart},
    {"iced tea", C::NonCoffee, 30, 1, 2, 0, 1, U::FromStart, {}, 0, {}, "alan", 1},
    level("americano", C::Coffee, 40, 1, 2, 0, 0, "espresso", 3, "americano"),
    level("cappucino", C::Coffee, 55, 2, 2, 20, 2, "americano", 3, "cappucino"),
    level("coffee latte", C::Coffee, 90, 2, 2, 30, 1, "americano", 5, "coffeelatte", "evan", 2),
    level("v60", C::Coffee, 40, 1, 2, 10, 0, "espresso", 5, "v60"),
    level("vietnam drip", C::Coffee, 90, 2, 2, 30, 1, "v60", 4, "vietnamdrip"),
    level("cupcake", C::Cake, 110, 3, 3, 50, 3, "croissant", 3, "cupcake"),
    {"donut", C::Cake, 35, 1, 2, 0, 1, U::BreadGlass, {}, 0, "donut"},
    level("kue cubit", C::Cake, 90, 2, 3, 30, 1, "pancake", 5, "kuecubit", "udin", 1),
    level("pancake", C::Cake, 40, 1, 2, 10, 0, "donut", 5, "pancake"),
    level("taiyaki", C::Cake, 100, 3, 3, 50, 3, "kue cubit", 3, "taiyaki"),
    level("croissant", C::Cake, 100, 3, 2, 50, 2, "kue cubit", 3, "croissant", "yuko", 1),
    level("banana split", C::Dessert, 150, 3, 2, 70, 4, "croissant", 5, "bananasplit"),
    level("waffle ice cream", C::Dessert, 150, 3, 3, 70, 4, "taiyaki", 5, "waffleicecream"),
    level("french fries", C::Food, 40, 1, 2, 0, 0, "donut", 3, "frenchfries"),
    level("hot dog", C::Food, 100, 3, 2, 40, 2, "sandwich", 5, "hotdog"),
    level("sandwich", C::Food, 90, 2, 3, 30, 1, "brown sugar tea", 3, "sandwich"),
    level("brown sugar tea", C::NonCoffee, 40, 1, 2, 10, 0, "iced tea", 5, "brownsugartea", "evan",
          1),
    level("es teh tarik", C::NonCoffee, 90, 2, 2, 30, 1, "brown sugar tea", 5, "estehtarik", "dona",
          1),
    level("hot cocholate", C::NonCoffee, 100, 3, 2, 50, 2, "es teh tarik", 5, "hotchocolate",
          "momo", 1),
    level("lychee tea", C::NonCoffee, 40, 1, 2, 0, 0, "brown sugar tea", 4, "lycheetea"),
    level("matcha latte", C::NonCoffee, 40, 1, 2, 0, 0, "lychee tea", 4, "matchalatte", "tania", 1),
    recipe("donat indomie", C::Food, 100, 2, "receipe1_buy", "momo", 2),
    recipe("infused water", C::NonCoffee, 100, 2, "receipe2_buy", "yuko", 2),
    recipe("samosa", C::Food, 100, 2, "receipe3_buy", "udin", 2),
    recipe("hojicha latte", C::AllOnly, 100, 2, "receipe4_buy", "dona", 2),
    level("cheese cake", C::AllOnly, 100, 3, 2, 50, 2, "kue cubit", 3, "cheesecake", "stefan", 1),
    recipe("golden cheese cake", C::AllOnly, 100, 3, "receipe5_buy", "stefan", 2),
    recipe("chamomile tea", C::AllOnly, 100, 3, "receipe6_buy", "tania", 2),
    recipe("peach tea", C::AllOnly, 100, 3, "receipe7_buy", "alan", 2),
}};

std::optional<int> foodIndex(std::string_view id) {
    for (int i = 0; i < kFoodCount; ++i)
        if (kFoods[i].id == id) return i;
    return std::nullopt;
}

const FoodInfo* findFood(std::string_view id) {
    auto i = foodIndex(id);
    return i ? &kFoods[*i] : nullptr;
}

bool isCoffeeDrink(std::string_view id) {
    const FoodInfo* f = findFood(id);
    return f && f->category == Category::Coffee;
}

}  // namespace cafe
