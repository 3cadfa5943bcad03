// Buying an upgrade: the buy buttons pass the object index and the base price, "k,p". A customer
// table (k = 4) costs p × n for the n-th of four and brings its two chairs; a bar table (k = 2)
// costs p × n for the n-th of two; the food menu (0), the coffee machine (1) and the bread glass
// (8) cost p once. Each purchase charges the café's wallet and writes the coin and upgrade
// saves as one transaction, and is celebrated on the new objects.
#include <algorithm>
#include <cstdint>

#include "cafe/model_of.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/upgrade_celebration.h"
#include "kitchen/upgrade_script.h"

namespace {

struct Purchase {
    int object = 0;
    int price = 0;
};

// No upgrade costs anywhere near this; a larger base price (a damaged scene or a script) would
// overflow the n-th table's price.
constexpr int kMostBasePrice = 1'000'000;

std::optional<Purchase> parsePurchase(const std::string& amount) {
    const size_t comma = amount.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto object = engine::parseInt(std::string_view(amount).substr(0, comma));
    const auto price = engine::parseInt(std::string_view(amount).substr(comma + 1));
    if (!object || !price || *price <= 0 || *price > kMostBasePrice) return std::nullopt;
    return Purchase{*object, *price};
}

}  // namespace

void UpgradeScript::UpgradeItems(std::string amount) {
    playSound();
    const auto purchase = parsePurchase(amount);
    if (!purchase) {
        log().line("Upgrade button with a bad argument: " + amount);
        return;
    }
    cafe::Transaction together(cafe::modelOf(*this).saves());
    std::vector<engine::GameObject*> shown;
    bool done = false;
    if (purchase->object == kCustomerTableObject || purchase->object == kBarTableObject)
        done = buyTable(purchase->object, purchase->price, shown);
    else if (purchase->object == 0 || purchase->object == 1 || purchase->object == kBreadObject)
        done = buySingle(purchase->object, purchase->price, shown);
    else
        log().line("No upgrade object " + std::to_string(purchase->object) + " to buy");
    checkEveryPrice();
    SaveUpgrades();
    if (done)
        if (UpgradeCelebration* party = celebration()) party->celebrate(shown);
}

// The n-th table of its kind costs its base price × n; the label then shows the next one.
bool UpgradeScript::buyTable(int kind, int price, std::vector<engine::GameObject*>& shown) {
    const bool customer = kind == kCustomerTableObject;
    int& count = customer ? jumlahMejaCust : jumlahMejaDepan;
    const int most = customer ? kMaxCustomerTables : kMaxBarTables;
    if (count >= most) return false;
    const int n = count;
    const std::int64_t cost = std::int64_t{price} * (n + 1);
    if (coins() < cost) {
        log().line("Not enough coins for the table: " + std::to_string(cost));
        return false;
    }
    activate(ObjectsUpgradable[static_cast<size_t>(kind + n)], kUpgradeableItems[kind + n], shown);
    if (customer)
        for (int c : {2 * n, 2 * n + 1})
            activate(ChairsUpgradable[static_cast<size_t>(c)], kUpgradeableChairs[c], shown);
    count = n + 1;
    charge(cost);
    const int item = customer ? kCustomerTableItem : kBarTableItem;
    writeTablePrices();
    if (count == most) soldOut(item);
    return true;
}

bool UpgradeScript::buySingle(int object, int price, std::vector<engine::GameObject*>& shown) {
    const std::string_view name = kUpgradeableItems[static_cast<size_t>(object)];
    if (bought(name)) return false;  // a second press of a sold-out item charges nothing
    if (coins() < price) {
        log().line("Not enough coins for " + std::string(name) + ": " + std::to_string(price));
        return false;
    }
    activate(ObjectsUpgradable[static_cast<size_t>(object)], name, shown);
    charge(price);
    soldOut(object == kBreadObject ? kBreadItem : object);
    return true;
}

void UpgradeScript::activate(engine::GameObject* object, std::string_view name,
                             std::vector<engine::GameObject*>& shown) {
    roomUpgrades().add(name);
    if (!object) return;
    object->setActive(true);
    shown.push_back(object);
}

void UpgradeScript::soldOut(int item) {
    if (engine::GameObject* o = ItemSold[static_cast<size_t>(item)]) o->setActive(false);
    if (std::find(disableUpgrade.begin(), disableUpgrade.end(), item) == disableUpgrade.end())
        disableUpgrade.push_back(item);
    showWhenAllSold();
}

void UpgradeScript::charge(std::int64_t amount) {
    cafe::modelOf(*this).wallet().charge(amount);
}

int UpgradeScript::coins() const {
    return cafe::modelOf(*this).wallet().coins();
}

UpgradeCelebration* UpgradeScript::celebration() const {
    engine::GameObject* o = named(UpgradeCelebration::kObject);
    return o ? o->get<UpgradeCelebration>() : nullptr;
}
