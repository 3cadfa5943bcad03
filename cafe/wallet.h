// The player's two balances: coins (earned from customers, the courier and bonuses, spent on
// cooking and upgrades) and premium coins (spent in the shop). The wallet is the only keeper
// and the only writer of "/coinsave.save" and "/coinpremsave.save"; the labels that show the
// balances are written from it and never read back.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "cafe/saves.h"
#include "cafe/watchers.h"

namespace cafe {

class Wallet {
  public:
    Wallet(Saves& saves, engine::Log& log);

    int coins() const { return coins_; }
    int premium() const { return premium_; }

    // Adds earnings, held at the largest balance; saved at once. A negative amount adds nothing.
    void credit(std::int64_t amount);
    // Takes a price the balance covers and saves; refuses (false, nothing taken, one log line)
    // a price above the balance or below 0.
    bool charge(std::int64_t amount);
    void creditPremium(std::int64_t amount);
    bool chargePremium(std::int64_t amount);

    // `shown` runs after every change of either balance: the faces that show them.
    void watch(std::function<void()> shown) { watchers_.add(std::move(shown)); }

  private:
    void load();
    bool add(int& balance, std::int64_t amount);
    bool take(int& balance, std::int64_t amount, std::string_view what);
    // Each writes its balance's save and tells the watchers.
    void saveCoins();
    void savePremium();

    Saves& saves_;
    engine::Log& log_;
    int coins_ = 0;
    int premium_ = 0;
    Watchers watchers_;
};

}  // namespace cafe
