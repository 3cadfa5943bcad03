// Food experience and levels: one point for every accepted cooking of a food, levels 1 to 5
// (5, 12, 25 and 34 points reach levels 2 to 5), and the highest level a banner has announced.
// The only keeper and the only writer of "/foodexpsave.save" (one entry per catalogue food, in
// catalogue order).
#pragma once

#include <array>
#include <string_view>

#include "cafe/food_catalogue.h"
#include "cafe/saves.h"

namespace cafe {

inline constexpr int kMaxFoodLevel = 5;
inline constexpr std::array<int, kMaxFoodLevel - 1> kFoodLevelAt = {5, 12, 25, 34};

int foodLevelForExp(int exp);

struct FoodProgress {
    int level = 1;
    int exp = 0;
    int announced = 0;  // the last level a level-up banner announced
};

class FoodExperience {
  public:
    FoodExperience(Saves& saves, engine::Log& log);

    const FoodProgress& of(int index) const { return foods_[static_cast<size_t>(index)]; }
    // The level of a food by its identifier; 0 for a name the catalogue lacks.
    int levelOf(std::string_view food) const;
    // One point for a cooking of `food`, saved. Returns the level to announce when the point
    // reached a level of 2 or more that no banner has announced yet (it counts as announced
    // from then on), else 0.
    int addPoint(std::string_view food);

    nrbf::SaveFoodExp record() const;

  private:
    void load();
    Saves& saves_;
    engine::Log& log_;
    std::array<FoodProgress, kFoodCount> foods_;
};

}  // namespace cafe
