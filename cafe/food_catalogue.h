// The café's fixed catalogue of 31 foods and drinks, in catalogue order (index 0 to 30): how
// each is named inside the game, which kitchen filter lists it, what it sells for, what one
// cooking yields, when its make button is offered, what unlocks it and which story flag
// completing it sets. Every part of the game that handles a food looks it up here; the names
// players see are scene data (PhraseBook).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace cafe {

inline constexpr int kFoodCount = 31;

// The kitchen filter that lists a food besides "all"; AllOnly foods are listed under "all" alone.
enum class Category { Coffee, NonCoffee, Cake, Dessert, Food, AllOnly };

enum class UnlockRule {
    FromStart,   // available in a new game
    FoodLevel,   // another food has reached a level
    BreadGlass,  // the bread glass upgrade stands in the café
    Recipe,      // the shop's recipe has been bought
};

struct FoodInfo {
    std::string_view id;  // the food identifier: entry name, picture name, order text
    Category category;
    int price;         // coins a customer pays for one portion
    int satisfaction;  // points one served portion adds to the customer's satisfaction
    int portions;      // portions one completed cooking puts on the counter
    // The make button is shown while coins >= minCoins and whole energy units > energyAbove.
    int minCoins;
    int energyAbove;
    UnlockRule unlock;
    std::string_view prerequisite = {};  // FoodLevel: the food whose level counts; Recipe: the item
    int requiredLevel = 0;               // FoodLevel: the level it must reach
    std::string_view unlockKey = {};     // preference key set once the unlock was announced
    std::string_view storyCharacter = {};  // roster name key whose flag a completed cooking sets
    int storyFlag = 0;                     // 1 or 2; 0 when the food sets no flag
};

extern const std::array<FoodInfo, kFoodCount> kFoods;

// Catalogue index of an identifier (exact text, case and blanks included), or nothing.
std::optional<int> foodIndex(std::string_view id);
const FoodInfo* findFood(std::string_view id);

// The six coffee drinks, which the coffee machine cooks twice as fast.
bool isCoffeeDrink(std::string_view id);

}  // namespace cafe
