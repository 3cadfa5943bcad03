// Coins earned outside a customer's payment (the courier's pay, the rush-hour bonus): added to
// the coin label and written to "/coinsave.save" at once, as every other coin writer does, so
// that closing or losing the game right after keeps them.
#pragma once

#include "engine/component.h"

namespace economy {

// Adds `amount` to the balance on the coin label and saves the new balance.
void creditCoins(const engine::Component& from, int amount);

}  // namespace economy
