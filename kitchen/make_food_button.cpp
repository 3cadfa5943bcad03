/*
 * Turns one press into a cooking: within a single save transaction it asks the kitchen about room,
 * then turns to the stamina bar, the wallet and the production bar.
 */
#include "kitchen/make_food_button.h"

#include "cafe/model_of.h"
#include "economy/fill_bar_stamina.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/fill_bar.h"
#include "kitchen/kitchen_script.h"

void MakeFoodButton::readFields(engine::FieldReader& f) {
    f.field("food", food);
    f.field("energy", energy);
    f.field("coins", coins);
}

// The energy, the coins, the counter's reserved slot, the food's experience and the queue
// change together.
void MakeFoodButton::make() {
    cafe::Transaction cooking(cafe::modelOf(*this).saves());
    auto* kitchen = namedComponent<KitchenScript>("Main Camera");
    // Asked once, before the charges; a missing kitchen counts as no room, which skips the coin
    // charge.
    const bool room = kitchen && kitchen->checkActiveServe(food) == 1;
    // Energy 1 and food "espresso" are sent as "1,espresso".
    if (auto* stamina = namedComponent<FillBarStamina>("staminaslider"))
        stamina->useStamina(std::to_string(energy) + "," + food);
    if (room) cafe::modelOf(*this).wallet().charge(coins);
    if (auto* bar = namedComponent<FillBar>("sliderkitchen")) bar->progressStart(food);
}

MARUBEL_COMPONENT(MakeFoodButton, t.op("make", &MakeFoodButton::make););
