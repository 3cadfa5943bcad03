// The shop on "frontshop": a front page, an item page ("shopitemcanvas") with three filter tabs
// (all, recipes, costumes), the purchase of recipes and costumes for premium coins, and the
// costume Ara wears. The premium balance is the café wallet's, shown on the label "txtPremium";
// what was bought is kept in "/itembought.save". The worn costume is kept in the preference
// "costume" and put on again whenever the café opens, so a choice survives a chapter and a
// restart.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"
#include "kitchen/bought_items.h"
#include "state/nrbf/records.h"

class shopcontroller : public engine::Component, public kitchen::BoughtItems {
  public:
    static constexpr int kRecipePrice = 3;
    static constexpr int kCostumePrice = 6;
    static constexpr const char* kFirstCostumeUse = "costume1_use";
    static constexpr int kCostumes = 3;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    void activateCanvas();
    void disableCanvas();
    void enableItemShop();
    void disableItemShop();
    void allFilter();
    void receiptFilter();
    void costumeFilter();
    void buyItems(std::string name);
    void useCostume(std::string name);
    std::vector<std::string> getBoughtItems() const override { return boughtItems; }
    bool owns(std::string_view item) const override {
        return std::find(boughtItems.begin(), boughtItems.end(), item) != boughtItems.end();
    }
    int getBoughtItems(const std::string& a) const;
    void loadboughtItems();
    void SaveItemPurchased();
    nrbf::SaveItemPurchased CreateSaveItemObject() const;

    // The price of an item: a recipe's when its name has "receipe", a costume's otherwise.
    static int priceOf(std::string_view item);
    // Every item the shop sells, by the name of its buy button.
    static bool sells(std::string_view item);
    // "costume2" for the use button "costume2_use"; "" for a name that is no costume's.
    static std::string costumeOfUseButton(std::string_view use);
    int premiumBalance() const;

    std::vector<std::string> boughtItems;
    std::string activeAra = kFirstCostumeUse;

    engine::GameObject *frontshop = nullptr, *frontshopMain = nullptr, *itemShop = nullptr;
    std::vector<engine::GameObject*> filters;   // "shopall", "shopreceipt", "shopcostume"
    engine::Text* premium = nullptr;            // the premium label
    engine::GameObject* wearer = nullptr;       // the field "wearer": Ara's figure at the counter
    engine::GameObject* frontFigure = nullptr;  // "frontFigure": Ara on the shop's front page
    std::vector<std::string> frontPictures;     // her picture there in each costume, in order
    std::vector<engine::GameObject*> receipts, costumes, useButtons, buyButtons;

  private:
    void findObjects();
    void wearStoredCostume();
    void dressWearer();
    void filter(size_t selected, bool showRecipes, bool showCostumes);
    void saveRosterNowAndLater();
    void playSound();
    void showPremium();
};
