/*
 * Both balances are read when the wallet is built, and every later change passes through add or
 * take, which alter only the number in memory. The public methods save and tell the watchers only
 * when that step returns true, so a refused charge or an empty credit writes nothing.
 */
#include "cafe/wallet.h"

#include <string>

#include "cafe/held_count.h"
#include "state/save_defaults.h"

namespace cafe {

namespace {

int heldAtZero(int balance, const std::string& what, engine::Log& log) {
    if (balance >= 0) return balance;
    log.line(what + " below 0 held at 0: " + std::to_string(balance));
    return 0;
}

}  // namespace

Wallet::Wallet(Saves& saves, engine::Log& log) : saves_(saves), log_(log) {
    load();
}

// A balance below zero cannot come from play: it is held at 0.
void Wallet::load() {
    if (auto record = saves_.load<nrbf::SaveCoin>()) {
        coins_ = heldAtZero(record->jumlahCoin, "Coin save", log_);
        log_.line("Coin Loaded");
    } else {
        coins_ = state::defaults::kCoins;
        log_.line(state::defaults::kNoCoinLine);
    }
    if (auto record = saves_.load<nrbf::SavePremCoin>())
        premium_ = heldAtZero(record->jumlahCoin, "Premium balance", log_);
    else
        premium_ = state::defaults::kPremium;
}

void Wallet::credit(std::int64_t amount) {
    if (add(coins_, amount)) saveCoins();
}

bool Wallet::charge(std::int64_t amount) {
    if (!take(coins_, amount, "coins")) return false;
    saveCoins();
    return true;
}

void Wallet::creditPremium(std::int64_t amount) {
    if (add(premium_, amount)) savePremium();
}

bool Wallet::chargePremium(std::int64_t amount) {
    if (!take(premium_, amount, "premium coins")) return false;
    savePremium();
    return true;
}

bool Wallet::add(int& balance, std::int64_t amount) {
    // Returning false here keeps a zero or negative credit from causing a save or a redraw.
    if (amount <= 0) return false;
    balance = addToCount(balance, amount);
    return true;
}

bool Wallet::take(int& balance, std::int64_t amount, std::string_view what) {
    // The check is made on the 64-bit amount, so the narrowing cast below fits an int. With a
    // balance of 30, a charge of 30 leaves 0 and 31 is refused; a charge of 0 succeeds and still
    // saves.
    if (amount < 0 || amount > balance) {
        log_.line("Charge of " + std::to_string(amount) + " " + std::string(what) +
                  " refused: the balance is " + std::to_string(balance));
        return false;
    }
    balance -= static_cast<int>(amount);
    return true;
}

void Wallet::saveCoins() {
    if (saves_.save(nrbf::SaveCoin{.jumlahCoin = coins_})) log_.line("Coin Saved");
    // The watchers run whatever the save returned, because the balance in memory has already
    // changed.
    watchers_.tell();
}

void Wallet::savePremium() {
    saves_.save(nrbf::SavePremCoin{.jumlahCoin = premium_});
    watchers_.tell();
}

}  // namespace cafe
