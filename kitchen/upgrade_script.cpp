#include "kitchen/upgrade_script.h"

#include <algorithm>

#include "economy/coin_label.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/save_defaults.h"
#include "state/save_store.h"

void UpgradeScript::readFields(engine::FieldReader& f) {
    engine::GameObject* label = nullptr;
    f.object("totalCoin", label);
    if (label) totalCoin = label->get<engine::Text>();
}

void UpgradeScript::onCreate() {
    LoadUpgrades();
    LoadCoin();
    hideWhatIsNotBought();
    if (!totalCoin) totalCoin = economy::findCoinLabel(*this);
    economy::writeCoins(totalCoin, countCoin);
    if (find("mesin kopi"))
        if (engine::GameObject* grinder = find("grinderset")) grinder->setActive(false);
}

bool UpgradeScript::bought(std::string_view name) const {
    return std::find(activatedUpgrade.begin(), activatedUpgrade.end(), name) !=
           activatedUpgrade.end();
}

void UpgradeScript::hideWhatIsNotBought() {
    auto hide = [this](std::string_view name) {
        if (bought(name)) return;
        if (engine::GameObject* o = find(name)) o->setActive(false);
    };
    for (std::string_view name : kUpgradeableItems)
        hide(name);
    for (std::string_view name : kUpgradeableChairs)
        hide(name);
}

void UpgradeScript::LoadUpgrades() {
    auto record = state::SaveStore(*this).load<nrbf::SaveUpgrades>();
    if (!record) {
        log().line(state::defaults::kNoUpgradeLine);
        return;
    }
    if (record->disableUpgrade)
        for (const auto& item : *record->disableUpgrade)
            if (item) disableUpgrade.push_back(*item);
    if (record->activatedUpgrade)
        for (const auto& name : *record->activatedUpgrade)
            if (name) activatedUpgrade.push_back(*name);
    jumlahMejaDepan = record->jumlahMejaDepan;
    jumlahMejaCust = record->jumlahMejaCust;
    log().line("Upgrade Item Data Loaded");
}

void UpgradeScript::LoadCoin() {
    auto record = state::SaveStore(*this).load<nrbf::SaveCoin>();
    if (!record) {
        countCoin = state::defaults::kCoins;
        log().line(state::defaults::kNoCoinLine);
        return;
    }
    countCoin = record->jumlahCoin;
    log().line("Coin Loaded");
}

MARUBEL_COMPONENT(UpgradeScript);
