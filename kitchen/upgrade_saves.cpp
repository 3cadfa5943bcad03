// The upgrade save "/upgradessave.save" as the upgrade controller reads and writes it. A tampered
// upgrade save is held to what the café can hold: unknown names and item indexes are dropped and
// the table counts kept within 0 to 2 and 0 to 4, each repair logged once, so a damaged file grants
// nothing it does not name.
#include <algorithm>
#include <tuple>

#include "cafe/model_of.h"
#include "engine/registry.h"
#include "kitchen/upgrade_script.h"
#include "state/save_defaults.h"
#include "state/save_store.h"

namespace {

bool known(std::string_view name) {
    auto in = [&](const auto& list) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    return in(UpgradeScript::kUpgradeableItems) || in(UpgradeScript::kUpgradeableChairs);
}

int heldWithin(int value, int most) {
    return std::clamp(value, 0, most);
}

}  // namespace

void UpgradeScript::LoadUpgrades() {
    auto record = cafe::modelOf(*this).saves().load<nrbf::SaveUpgrades>();
    if (!record) {
        log().line(state::defaults::kNoUpgradeLine);
        return;
    }
    bool repaired = false;
    if (record->disableUpgrade)
        for (const auto& item : *record->disableUpgrade) {
            const bool valid = item && *item >= 0 && *item < static_cast<int>(kDisableItems.size());
            if (valid && std::find(disableUpgrade.begin(), disableUpgrade.end(), *item) ==
                             disableUpgrade.end())
                disableUpgrade.push_back(*item);
            repaired |= !valid;
        }
    if (record->activatedUpgrade)
        for (const auto& name : *record->activatedUpgrade) {
            const bool valid = name && known(*name);
            if (valid) roomUpgrades().add(*name);
            repaired |= !valid;
        }
    jumlahMejaDepan = heldWithin(record->jumlahMejaDepan, kMaxBarTables);
    jumlahMejaCust = heldWithin(record->jumlahMejaCust, kMaxCustomerTables);
    repaired |=
        jumlahMejaDepan != record->jumlahMejaDepan || jumlahMejaCust != record->jumlahMejaCust;
    if (repaired) log().line("Upgrade save held in range: unknown entries dropped, counts kept");
    // Tables at their most are sold out, whatever the item list says.
    for (auto [count, most, item] :
         {std::tuple{jumlahMejaDepan, kMaxBarTables, kBarTableItem},
          std::tuple{jumlahMejaCust, kMaxCustomerTables, kCustomerTableItem}})
        if (count == most &&
            std::find(disableUpgrade.begin(), disableUpgrade.end(), item) == disableUpgrade.end())
            disableUpgrade.push_back(item);
    log().line("Upgrade Item Data Loaded");
}

nrbf::SaveUpgrades UpgradeScript::everythingBought() {
    std::vector<std::optional<std::string>> bought;
    for (std::string_view item : kUpgradeableItems)
        bought.emplace_back(item);
    for (std::string_view chair : kUpgradeableChairs)
        bought.emplace_back(chair);
    nrbf::SaveUpgrades upgrades;
    upgrades.activatedUpgrade = bought;
    return upgrades;
}

nrbf::SaveUpgrades UpgradeScript::CreateSaveUpgradesObject() const {
    std::vector<std::optional<std::int32_t>> items(disableUpgrade.begin(), disableUpgrade.end());
    const std::vector<std::string>& bought = roomUpgrades().bought();
    std::vector<std::optional<std::string>> names(bought.begin(), bought.end());
    return {.disableUpgrade = std::move(items),
            .activatedUpgrade = std::move(names),
            .jumlahMejaDepan = jumlahMejaDepan,
            .jumlahMejaCust = jumlahMejaCust};
}

void UpgradeScript::SaveUpgrades() {
    if (cafe::modelOf(*this).saves().save(CreateSaveUpgradesObject()))
        log().line("Upgrade Item Saved");
}
