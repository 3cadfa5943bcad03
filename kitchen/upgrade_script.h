// The café upgrade controller on "Main Camera". For now it does its start-up duties for the
// rest of the café: it rebuilds the room from "/upgradessave.save" (every upgrade object and
// upgrade chair not bought is hidden, so the counter, the seats and the foods see the café as
// bought) and puts the coin balance saved in "/coinsave.save" (200 in a new game) onto the coin
// label before anyone reads it. The upgrade panel and buying come with the upgrades.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"
#include "state/nrbf/records.h"

class UpgradeScript : public engine::Component {
  public:
    static constexpr std::array<std::string_view, 9> kUpgradeableItems = {
        "wall menu", "mesin kopi", "table update", "table update 1", "meja_1_3",
        "meja_1_4",  "meja_1_5",   "meja_1_6",     "bread_glass"};
    static constexpr std::array<std::string_view, 8> kUpgradeableChairs = {
        "chair_1_3", "chair_1_6",  "chair_1_7",  "chair_1_8",
        "chair_1_9", "chair_1_10", "chair_1_11", "chair_1_12"};

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void LoadUpgrades();
    void LoadCoin();

    engine::Text* totalCoin = nullptr;  // the coin label "txtCoin"
    int countCoin = 200;
    std::vector<std::string> activatedUpgrade;
    std::vector<int> disableUpgrade;
    int jumlahMejaDepan = 0;
    int jumlahMejaCust = 0;

  private:
    void hideWhatIsNotBought();
    bool bought(std::string_view name) const;
};
