// The café upgrade controller on "Main Camera": the upgrade panel "upgradecanvas" with its five
// items (food menu, coffee machine, bar tables, customer tables, bread glass), their prices and
// buy buttons; the purchase, which charges the coin label, shows the bought objects and hides
// sold-out items; and the room rebuilt from "/upgradessave.save" at creation, before any other
// part of the café looks for the upgrade objects. It also shows the café's coin balance on its
// coin label.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cafe/room_upgrades.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "state/nrbf/records.h"

class UpgradeCelebration;

class UpgradeScript : public engine::Component {
  public:
    static constexpr std::array<std::string_view, 9> kUpgradeableItems = {
        "wall menu", "mesin kopi", "table update", "table update 1", "meja_1_3",
        "meja_1_4",  "meja_1_5",   "meja_1_6",     "bread_glass"};
    static constexpr std::array<std::string_view, 8> kUpgradeableChairs = cafe::kTableChairs;
    // Item index: the position in these three lists.
    static constexpr std::array<std::string_view, 5> kDisableItems = {
        "UpgradeMenuMakan", "UpgradeCoffe", "UpgradeFrontTable1", "UpgradeCustomerTable1",
        "UpgradeBread"};
    static constexpr std::array<std::string_view, 5> kPriceList = {
        "upgrTextMenu", "upgrTextCoffee", "upgrTextFrontTable", "upgrTextCustTable",
        "upgrTextBread"};
    static constexpr std::array<std::string_view, 5> kButtonList = {
        "upgrButtonMenu", "upgrButtonCoffee", "upgrButtonFrontTable", "upgrButtonCustTable",
        "upgrButtonBread"};

    static constexpr int kBarTableItem = 2, kCustomerTableItem = 3, kBreadItem = 4;
    static constexpr int kBarTableObject = 2, kCustomerTableObject = 4, kBreadObject = 8;
    static constexpr int kMaxBarTables = 2, kMaxCustomerTables = 4;

    // The upgrade record of a café with every upgrade bought.
    static nrbf::SaveUpgrades everythingBought();

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    void CallCanvasUpgrade();
    void DisableObject(std::string gameobjectname);
    void UpgradeItems(std::string amount);
    void CheckPrice(int index);
    void SaveUpgrades();
    void LoadUpgrades();
    nrbf::SaveUpgrades CreateSaveUpgradesObject() const;
    void LoadSetting();
    void playSound();
    void setPrice() {}
    void DisableUpgradeMenu() {}

    engine::Text* totalCoin = nullptr;  // the coin label
    // What each item costs, by item index (a table: the first one), as its buy button passes it
    // (scene data).
    std::vector<int> prices;
    int sound = 1;
    std::vector<int> disableUpgrade;
    int jumlahMejaDepan = 0;
    int jumlahMejaCust = 0;

    engine::GameObject* upgradeCanvas = nullptr;
    std::vector<engine::GameObject*> ObjectsUpgradable, ChairsUpgradable, ItemSold, ButtonActive;
    std::vector<engine::Text*> PriceActive;

  private:
    // What was bought, kept in the café model for the rest of the café to ask.
    cafe::RoomUpgrades& roomUpgrades() const;
    void findPanel();
    void findRoom();
    void hideWhatIsNotBought();
    void hideSoldOutItems();
    void showWhenAllSold();
    void writeTablePrices();
    void checkEveryPrice();
    void hideGrinder();
    bool bought(std::string_view name) const;
    void activate(engine::GameObject* object, std::string_view name,
                  std::vector<engine::GameObject*>& shown);
    bool buyTable(int kind, int price, std::vector<engine::GameObject*>& shown);
    bool buySingle(int object, int price, std::vector<engine::GameObject*>& shown);
    void soldOut(int item);
    void charge(std::int64_t amount);
    std::int64_t priceOf(int item) const;  // what the item's buy button asks for now
    int coins() const;
    void showCoins();
    void keepInRange();
    UpgradeCelebration* celebration() const;
};
