/*
 * Uses the coin label as the working balance: each operation reads it, computes a new amount, then
 * writes the label and the save together. No separate balance is kept here.
 */
#include "economy/money_controller.h"

#include "economy/coin_label.h"
#include "economy/held_count.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "state/save_store.h"

void money_controller::readFields(engine::FieldReader& f) {
    engine::GameObject* label = nullptr;
    f.object("coinAmount", label);
    if (label) coinAmount = label->get<engine::Text>();
}

// A credit saturates at kMaxCount instead of wrapping.
void money_controller::addCoin(int amount) {
    setBalance(economy::addToCount(economy::readCoins(coinAmount), amount));
}

// No lower bound: the make buttons only offer a charge the balance allows.
void money_controller::decreaseCoin(int amount) {
    setBalance(economy::readCoins(coinAmount) - amount);
}

// Both operations end here, so the label and the stored coins get the same number.
void money_controller::setBalance(int coins) {
    economy::writeCoins(coinAmount, coins);
    SaveCoin(coins);
}

void money_controller::SaveCoin(int amount) {
    state::SaveStore(*this).save(CreateSaveCoinObject(amount));
    log().line("Coin Saved");
}

MARUBEL_COMPONENT(money_controller, t.op("addCoin", &money_controller::addCoin);
                  t.op("decreaseCoin", &money_controller::decreaseCoin););
