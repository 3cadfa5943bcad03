/*
 * Matches a filter button's name to a food category and reports whether the catalogue food at an
 * index belongs to it.
 */
#include "kitchen/food_filters.h"

#include "cafe/food_catalogue.h"

namespace kitchen {

bool filterShows(std::string_view filter, int index) {
    if (index < 0 || index >= cafe::kFoodCount) return false;
    const cafe::Category c = cafe::kFoods[index].category;
    if (filter == "kitchencoffee_a") return c == cafe::Category::Coffee;
    if (filter == "kitchencake_a") return c == cafe::Category::Cake;
    if (filter == "kitchendessert_a") return c == cafe::Category::Dessert;
    if (filter == "kitchenfood_a") return c == cafe::Category::Food;
    if (filter == "kitchennoncoffee_a") return c == cafe::Category::NonCoffee;
    // Only the five category names restrict the list; other text accepts each valid index.
    return true;
}

}  // namespace kitchen
