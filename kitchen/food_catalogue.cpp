/*
 * Holds the table of foods and answers questions about it. A food is known by its id text or by
 * its position in kFoods; foodIndex() turns the first into the second, and findFood() and
 * isCoffeeDrink() build on it, while filterShows() takes the position directly. The table is
 * constant, so the lookups share no changing state and can be called in any order.
 */
#include "kitchen/food_catalogue.h"

namespace kitchen {

namespace {

using C = Category;
using U = UnlockRule;

// Builds a food that unlocks when another food reaches a level. Five plain ints stand in a row, so
// swapped arguments still compile. For cappucino, 55, 2, 2, 20, 2 mean price 55, satisfaction 2, 2
// portions, at least 20 coins and energy above 2; "americano", 3 is the food to level up and its
// level.
constexpr FoodInfo level(std::string_view id, std::string_view en, std::string_view in, Category c,
                         int price, int satisfaction, int portions, int minCoins, int energyAbove,
                         std::string_view prerequisite, int requiredLevel, std::string_view key,
                         std::string_view character = {}, int flag = 0) {
    // The values fill FoodInfo by position, so this list has to follow the order of its fields.
    return {id,          en,           in,           c,
            price,       satisfaction, portions,     minCoins,
            energyAbove, U::FoodLevel, prerequisite, requiredLevel,
            key,         character,    flag};
}

// Builds a food that unlocks when a recipe is bought. The item's name takes the prerequisite
// place, where level() puts a food id. These foods all share 2 portions, a minimum of 30 coins and
// an energy threshold of 2, and have no required level and no unlock key.
constexpr FoodInfo recipe(std::string_view id, std::string_view en, std::string_view in, Category c,
                          int price, int satisfaction, std::string_view item,
                          std::string_view character, int flag) {
    return {id, en, in, c, price, satisfaction, 2, 30, 2, U::Recipe, item, 0, {}, character, flag};
}

}  // namespace

// A row's position is the food's index, so inserting or moving a row changes the index of those
// after it. Prerequisites must match an id letter for letter, including spellings such as
// "cappucino", but may name a later row: cupcake waits for croissant. One food can open several:
// americano opens cappucino at level 3 and coffee latte at level 5. Keys are written out because
// they don't always follow from the id: "hot cocholate" has "hotchocolate".
const std::array<FoodInfo, kFoodCount> kFoods = {{
    {"espresso", "Espresso", "Espresso", C::Coffee, 35, 1, 2, 0, 1, U::FromStart},
    {"iced tea",
     "Black Tea",
     "Teh Hitam",
     C::NonCoffee,
     30,
     1,
     2,
     0,
     1,
     U::FromStart,
     {},
     0,
     {},
     "alan",
     1},
    level("americano", "Americano", "Americano", C::Coffee, 40, 1, 2, 0, 0, "espresso", 3,
          "americano"),
    level("cappucino", "Cappucino", "Cappucino", C::Coffee, 55, 2, 2, 20, 2, "americano", 3,
          "cappucino"),
    level("coffee latte", "Caffee Latte", "Caffee Latte", C::Coffee, 90, 2, 2, 30, 1, "americano",
          5, "coffeelatte", "evan", 2),
    level("v60", "v60", "v60", C::Coffee, 40, 1, 2, 10, 0, "espresso", 5, "v60"),
    level("vietnam drip", "Vietnam Drip", "Vietnam Drip", C::Coffee, 90, 2, 2, 30, 1, "v60", 4,
          "vietnamdrip"),
    level("cupcake", "Cupcake", "Cupcake", C::Cake, 110, 3, 3, 50, 3, "croissant", 3, "cupcake"),
    {"donut", "Donut", "Donat", C::Cake, 35, 1, 2, 0, 1, U::BreadGlass, {}, 0, "donut"},
    level("kue cubit", "Kue Cubit", "Kue Cubit", C::Cake, 90, 2, 3, 30, 1, "pancake", 5, "kuecubit",
          "udin", 1),
    level("pancake", "Pancake", "Pancake", C::Cake, 40, 1, 2, 10, 0, "donut", 5, "pancake"),
    level("taiyaki", "Taiyaki", "Taiyaki", C::Cake, 100, 3, 3, 50, 3, "kue cubit", 3, "taiyaki"),
    level("croissant", "Croissant", "Croissant", C::Cake, 100, 3, 2, 50, 2, "kue cubit", 3,
          "croissant", "yuko", 1),
    level("banana split", "Banana Split", "Banana Split", C::Dessert, 150, 3, 2, 70, 4, "croissant",
          5, "bananasplit"),
    level("waffle ice cream", "Waffle Ice Cream", "Waffle Es Krim", C::Dessert, 150, 3, 3, 70, 4,
          "taiyaki", 5, "waffleicecream"),
    level("french fries", "French Fries", "Kentang Goreng", C::Food, 40, 1, 2, 0, 0, "donut", 3,
          "frenchfries"),
    level("hot dog", "Hot Dog", "Hot Dog", C::Food, 100, 3, 2, 40, 2, "sandwich", 5, "hotdog"),
    level("sandwich", "Sandwich", "Sandwich", C::Food, 90, 2, 3, 30, 1, "brown sugar tea", 3,
          "sandwich"),
    level("brown sugar tea", "Brown Sugar Tea", "Teh Gula Merah", C::NonCoffee, 40, 1, 2, 10, 0,
          "iced tea", 5, "brownsugartea", "evan", 1),
    level("es teh tarik", "Tea Tarik", "Teh Tarik", C::NonCoffee, 90, 2, 2, 30, 1,
          "brown sugar tea", 5, "estehtarik", "dona", 1),
    level("hot cocholate", "Hot Chocolate", "Coklat Panas", C::NonCoffee, 100, 3, 2, 50, 2,
          "es teh tarik", 5, "hotchocolate", "momo", 1),
    level("lychee tea", "Lychee Tea", "Teh Leci", C::NonCoffee, 40, 1, 2, 0, 0, "brown sugar tea",
          4, "lycheetea"),
    level("matcha latte", "Matcha Latte", "Matcha Latte", C::NonCoffee, 40, 1, 2, 0, 0,
          "lychee tea", 4, "matchalatte", "tania", 1),
    recipe("donat indomie", "Donut Indomie", "Donut Indomie", C::Food, 100, 2, "receipe1_buy",
           "momo", 2),
    recipe("infused water", "Infused Water", "Infused Water", C::NonCoffee, 100, 2, "receipe2_buy",
           "yuko", 2),
    recipe("samosa", "Samosa", "Samosa", C::Food, 100, 2, "receipe3_buy", "udin", 2),
    recipe("hojicha latte", "Hojicha Latte", "Hojicha Latte", C::AllOnly, 100, 2, "receipe4_buy",
           "dona", 2),
    level("cheese cake", "Cheese Cake", "Cheese Cake", C::AllOnly, 100, 3, 2, 50, 2, "kue cubit", 3,
          "cheesecake", "stefan", 1),
    recipe("golden cheese cake", "Golden Cheese Cake", "Golden Cheese Cake", C::AllOnly, 100, 3,
           "receipe5_buy", "stefan", 2),
    recipe("chamomile tea", "Chamomile Tea", "Teh Chamomile", C::AllOnly, 100, 3, "receipe6_buy",
           "tania", 2),
    recipe("peach tea", "Peach Tea", "Teh Peach", C::AllOnly, 100, 3, "receipe7_buy", "alan", 2),
}};

// Searches from the front and compares the whole text, case included: "americano" gives 2,
// "Americano" gives nothing.
std::optional<int> foodIndex(std::string_view id) {
    for (int i = 0; i < kFoodCount; ++i)
        if (kFoods[i].id == id) return i;
    return std::nullopt;
}

// Returns null for an unknown id. The pointer leads into the constant table, so the caller does
// not own it.
const FoodInfo* findFood(std::string_view id) {
    auto i = foodIndex(id);
    // This tests whether an index was found, not its value; espresso's index 0 counts as found.
    return i ? &kFoods[*i] : nullptr;
}

// Goes by category, not by name: "hojicha latte" and "matcha latte" are not coffee drinks, and
// neither is an unknown id.
bool isCoffeeDrink(std::string_view id) {
    const FoodInfo* f = findFood(id);
    return f && f->category == Category::Coffee;
}

bool filterShows(std::string_view filter, int index) {
    // The index comes from the caller, so it is checked before it reaches the table.
    if (index < 0 || index >= kFoodCount) return false;
    const Category c = kFoods[index].category;
    if (filter == "kitchencoffee_a") return c == Category::Coffee;
    if (filter == "kitchencake_a") return c == Category::Cake;
    if (filter == "kitchendessert_a") return c == Category::Dessert;
    if (filter == "kitchenfood_a") return c == Category::Food;
    if (filter == "kitchennoncoffee_a") return c == Category::NonCoffee;
    // AllOnly foods match none of the categories above, so they are listed only when the filter
    // text gets this far.
    return true;
}

}  // namespace kitchen
