// The coin balance lives in the text of the coin label "txtCoin" while the café runs: every
// reader parses it and every writer puts the new balance back as decimal text.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace economy {

inline constexpr const char* kCoinLabel = "txtCoin";

// The balance shown on `label`; 0 when there is no label or it holds no integer.
int readCoins(const engine::Text* label);
void writeCoins(engine::Text* label, int coins);
// The café's coin label, found by name.
engine::Text* findCoinLabel(const engine::Component& from);

}  // namespace economy
