/*
 * Finds the coin label and converts its text to and from an integer; with no label, reads give 0
 * and writes do nothing.
 */
#include "economy/coin_label.h"

#include <string>

#include "engine/registry.h"
#include "engine/scene.h"

namespace economy {

int readCoins(const engine::Text* label) {
    if (!label) return 0;
    return engine::parseInt(label->text).value_or(0);
}

void writeCoins(engine::Text* label, int coins) {
    if (label) label->text = std::to_string(coins);
}

engine::Text* findCoinLabel(const engine::Component& from) {
    engine::GameObject* o = from.scene().findAny(kCoinLabel);
    return o ? o->get<engine::Text>() : nullptr;
}

}  // namespace economy
