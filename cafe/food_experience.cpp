/*
 * Counts a point for each food made, derives the food's level from its points and reports a newly
 * reached level once for announcement. addPoint() does all of this in one step and saves; load()
 * rebuilds the levels at construction. Progress is stored as parallel lists of text in catalogue
 * order.
 */
#include "cafe/food_experience.h"

#include <optional>
#include <string>
#include <vector>

#include "cafe/held_count.h"
#include "engine/registry.h"

namespace cafe {

namespace {

// Saved lists are matched by position; foods past their end keep the initial values, so a save
// written with fewer foods loads without loss.
std::optional<int> numberAt(const nrbf::Texts& list, size_t i) {
    // An absent entry leaves the caller's value alone, while text that is no number counts as 0.
    if (!list || i >= list->size() || !(*list)[i]) return std::nullopt;
    return engine::parseInt(*(*list)[i]).value_or(0);
}

std::vector<std::optional<std::string>> column(const std::array<FoodProgress, kFoodCount>& foods,
                                               int FoodProgress::*field) {
    std::vector<std::optional<std::string>> out;
    for (const FoodProgress& f : foods)
        out.emplace_back(std::to_string(f.*field));
    return out;
}

}  // namespace

// The level is 1 plus the number of thresholds reached, an exact hit included.
int foodLevelForExp(int exp) {
    int level = 1;
    for (int at : kFoodLevelAt)
        if (exp >= at) ++level;
    return level;
}

FoodExperience::FoodExperience(Saves& saves, engine::Log& log) : saves_(saves), log_(log) {
    load();
}

int FoodExperience::levelOf(std::string_view food) const {
    const auto index = foodIndex(food);
    return index ? of(*index).level : 0;
}

int FoodExperience::addPoint(std::string_view food) {
    int announce = 0;
    if (const auto index = foodIndex(food)) {
        FoodProgress& f = foods_[static_cast<size_t>(*index)];
        f.exp = addToCount(f.exp, 1);
        f.level = foodLevelForExp(f.exp);
        // Level 1 is the start and is not announced. `announced` is saved with the points, so a
        // level reported once is not reported again after a restart.
        if (f.level >= 2 && f.announced < f.level) {
            announce = f.level;
            f.announced = f.level;
        }
    }
    saves_.saveBehind(record());  // a point per food made: within a second, or with its purchase
    return announce;
}

nrbf::SaveFoodExp FoodExperience::record() const {
    std::vector<std::optional<std::string>> names;
    for (const FoodInfo& food : kFoods)
        names.emplace_back(std::string(food.id));
    return {.foodName = names,
            .foodLvl = column(foods_, &FoodProgress::level),
            .foodExp = column(foods_, &FoodProgress::exp),
            .foodNotif = column(foods_, &FoodProgress::announced)};
}

void FoodExperience::load() {
    const auto record = saves_.load<nrbf::SaveFoodExp>();
    for (size_t i = 0; i < foods_.size(); ++i) {
        FoodProgress& f = foods_[i];
        if (record) {
            f.exp = numberAt(record->foodExp, i).value_or(f.exp);
            f.announced = numberAt(record->foodNotif, i).value_or(f.announced);
        }
        f.exp = holdLoaded(f.exp, "Experience of " + std::string(kFoods[i].id), log_);
        // The saved level is not read back: working it out from the points keeps the two from
        // disagreeing.
        f.level = foodLevelForExp(f.exp);
    }
}

}  // namespace cafe
