/*
 * Passes coin credits and charges to the café model's wallet and keeps no balance itself; the
 * wallet's watcher rewrites the label, so changes made elsewhere show too.
 */
#include "economy/money_controller.h"

#include <string>

#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"

void money_controller::readFields(engine::FieldReader& f) {
    f.component("coinAmount", coinAmount);
}

void money_controller::onCreate() {
    cafe::modelOf(*this).wallet().watch([this] { show(); });
    show();
}

void money_controller::show() {
    // Without a label only the display is skipped; credits and charges still work.
    if (coinAmount) coinAmount->text = std::to_string(cafe::modelOf(*this).wallet().coins());
}

void money_controller::addCoin(int amount) {
    cafe::modelOf(*this).wallet().credit(amount);
}

bool money_controller::decreaseCoin(int amount) {
    return cafe::modelOf(*this).wallet().charge(amount);
}

MARUBEL_COMPONENT(money_controller, t.op("addCoin", &money_controller::addCoin);
                  t.op("decreaseCoin", &money_controller::decreaseCoin););
