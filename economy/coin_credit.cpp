/*
 * Treats the label's text as the running balance: the new sum goes back to the label first, then
 * the same sum is saved.
 */
#include "economy/coin_credit.h"

#include "economy/coin_label.h"
#include "economy/held_count.h"
#include "state/save_store.h"

namespace economy {

void creditCoins(const engine::Component& from, int amount) {
    engine::Text* label = findCoinLabel(from);
    const int coins = addToCount(readCoins(label), amount);
    writeCoins(label, coins);
    if (state::SaveStore(from).save(nrbf::SaveCoin{.jumlahCoin = coins}))
        from.log().line("Coin Saved");
}

}  // namespace economy
