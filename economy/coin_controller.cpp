/*
 * Takes the text widget of the object named in the "coin" field and overwrites it with a fixed 25;
 * without a label nothing happens.
 */
#include "economy/coin_controller.h"

#include "engine/fields.h"
#include "engine/registry.h"

void coinController::readFields(engine::FieldReader& f) {
    engine::GameObject* label = nullptr;
    f.object("coin", label);
    if (label) coin = label->get<engine::Text>();
}

void coinController::increaseCoin() {
    if (coin) coin->text = "25";
}

MARUBEL_COMPONENT(coinController, t.op("increaseCoin", &coinController::increaseCoin););
