// The availability check of one food, on that food's entry in the kitchen list. Every frame it
// first looks whether the food has become available (another food's level, the bread glass,
// a bought recipe) and then whether its make button can be offered (enough coins and energy).
//
// The first time a food is found available its lock cover (entry child 10) goes, and, once
// per installation, the unlock banner shows its picture and its red dot lights; the food's
// preference key remembers that. Every return to the café uncovers available foods again in
// the first frame, silently.
//
// One component type per food, named after the food without blanks (`kuecubit`), all alike.
#pragma once

#include <optional>

#include "cafe/food_catalogue.h"
#include "engine/component.h"
#include "engine/widgets.h"

class KitchenScript;
class staminatimer;

namespace kitchen {

// What keeps a food's make button from being offered: nothing, too little energy (whole units
// not above the food's threshold) or too few coins (below its threshold). Energy is named first.
enum class Shortfall { None, Energy, Coins };
Shortfall shortfallOf(const cafe::FoodInfo& food, int coins, int energyUnits);

class FoodAvailability : public engine::Component {
  public:
    void onCreate() override;
    void onUpdate() override { check(); }
    // This frame's checks: availability, then the make button. The kitchen runs them for
    // entries a filter hides, which get no frame of their own.
    void check();
    void ceklevel();
    void cekRequirement();

    int activated = 0;
    engine::GameObject* buttonbuy = nullptr;  // entry child 2, the make button

  protected:
    explicit FoodAvailability(int index) : index_(index) {}

  private:
    bool conditionHolds() const;
    void announce();
    const cafe::FoodInfo& food() const { return cafe::kFoods[index_]; }

    int index_;
    std::optional<int> prerequisite_;  // the catalogue place of the food to level up first
    engine::GameObject* banner_ = nullptr;
    engine::GameObject* mainCamera_ = nullptr;
    KitchenScript* kitchen_ = nullptr;
    staminatimer* energy_ = nullptr;
};

}  // namespace kitchen
