/*
 * Decides each frame whether one food is unlocked and whether its make button shows. check() runs
 * ceklevel() first, which tests conditionHolds() until it succeeds once, lifts the cover and may
 * call announce(); cekRequirement() then compares coins and energy afresh. onCreate() must run
 * before these, since it looks up the objects they use.
 */
#include "kitchen/food_availability.h"

#include "cafe/model_of.h"
#include "economy/stamina_timer.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/bought_items.h"
#include "kitchen/kitchen_script.h"

namespace kitchen {

namespace {

constexpr size_t kMakeButton = 2, kLockCover = 10;

}  // namespace

// Energy must exceed its threshold, while coins may equal theirs. With energyAbove 2 and minCoins
// 20, 3 units and 20 coins are enough, 2 units give Energy whatever the coins, and 3 units with 19
// coins give Coins.
Shortfall shortfallOf(const cafe::FoodInfo& food, int coins, int energyUnits) {
    if (energyUnits <= food.energyAbove) return Shortfall::Energy;
    if (coins < food.minCoins) return Shortfall::Coins;
    return Shortfall::None;
}

void FoodAvailability::onCreate() {
    // The starting foods announce nothing; espresso keeps the message banner as its banner.
    banner_ = named(food().unlock == cafe::UnlockRule::FromStart ? "notifCanvas" : "unlockCanvas");
    mainCamera_ = named("Main Camera");
    kitchen_ = mainCamera_ ? mainCamera_->get<KitchenScript>() : nullptr;
    if (engine::GameObject* caption = named("uienergytxt")) energy_ = caption->get<staminatimer>();
    buttonbuy = gameObject().child(kMakeButton);
    // Only the FoodLevel rule uses this index. The Recipe rule passes the same field to isBought()
    // as an item name.
    prerequisite_ = cafe::foodIndex(food().prerequisite);
}

void FoodAvailability::check() {
    if (food().unlock != cafe::UnlockRule::FromStart) ceklevel();
    cekRequirement();
}

bool FoodAvailability::conditionHolds() const {
    switch (food().unlock) {
        case cafe::UnlockRule::FromStart:
            return true;
        case cafe::UnlockRule::FoodLevel:
            // Without the kitchen or a known prerequisite the food stays locked.
            return kitchen_ && prerequisite_ &&
                   kitchen_->levelOfFood(*prerequisite_) >= food().requiredLevel;
        case cafe::UnlockRule::BreadGlass:
            return cafe::modelOf(*this).roomUpgrades().has(cafe::kBreadGlass);
        case cafe::UnlockRule::Recipe:
            return isBought(*this, food().prerequisite);
    }
    return false;
}

void FoodAvailability::ceklevel() {
    if (activated == 1 || !conditionHolds()) return;
    // Set before the cover is looked up, so an entry without one is not tried again and announces
    // nothing.
    activated = 1;
    engine::GameObject* cover = gameObject().child(kLockCover);
    if (!cover) return;
    cover->setActive(false);
    if (!food().unlockKey.empty()) announce();
}

// Once per installation: the unlock banner, the red dot, and the key that remembers them.
void FoodAvailability::announce() {
    const std::string key(food().unlockKey);
    // The key's presence decides, not its value.
    if (prefs().hasKey(key)) return;
    // The red dot's save and the key go to the disk together.
    cafe::Transaction unlock(cafe::modelOf(*this).saves());
    cafe::modelOf(*this).saves().withPreferences();
    const std::string id(food().id);
    engine::callOperation(banner_, "NotifUnlck.receiveNotification", id);
    engine::callOperation(mainCamera_, "reddotscript.activate", "dot_" + id);
    prefs().setInt(key, 1);
}

void FoodAvailability::cekRequirement() {
    if (!buttonbuy) return;
    const int coins = cafe::modelOf(*this).wallet().coins();
    // Without the energy timer the units count as 0, which hides the button for any threshold of 0
    // or more.
    const int units = energy_ ? energy_->checkstamina() : 0;
    buttonbuy->setActive(shortfallOf(food(), coins, units) == Shortfall::None);
}

}  // namespace kitchen
