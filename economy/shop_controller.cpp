/*
 * Drives the shop's panels, filter tabs, purchases and costume choice from named operations.
 * onCreate collects the scene objects that the other methods then work on, and missing ones are
 * mostly tolerated as null. A purchase passes through the bought list, its save file and the
 * balance label in a fixed order, because the reload reads the file and the balance save reads the
 * label. Panels are switched by changing their layer, while single entries and buttons are
 * switched active or inactive.
 */
#include "economy/shop_controller.h"

#include <algorithm>
#include <array>

#include "engine/registry.h"
#include "engine/scene.h"
#include "menu/panels.h"

namespace {

constexpr std::array<const char*, 3> kFilters = {"shopall", "shopreceipt", "shopcostume"};
constexpr const char* kSelectedTab = "slctd";
constexpr const char* kOtherTab = "notslctdl";
constexpr double kRosterAgainSeconds = 1;

std::vector<engine::GameObject*> tagged(const engine::Scene& scene, std::string_view tag) {
    std::vector<engine::GameObject*> out;
    for (const auto& o : scene.objects())
        if (o->tag() == tag) out.push_back(o.get());
    return out;
}

}  // namespace

void shopcontroller::onCreate() {
    // Has to run first: the calls below go through useButtons, buyButtons and premium, which it
    // fills.
    findObjects();
    useCostume(kFirstCostumeUse);
    // Loading without a save record keeps the present list and only adds the default item, so the
    // list is emptied beforehand.
    boughtItems.clear();
    loadboughtItems();
    LoadPremCoin();
}

// The entries and buttons are found shown or hidden: a filter may hide some at any time.
void shopcontroller::findObjects() {
    frontshop = &gameObject();
    frontshopMain = scene().findAny("frontshop_main");
    itemShop = scene().findAny("shopitemcanvas");
    for (const char* name : kFilters)
        filters.push_back(scene().findAny(name));
    if (engine::GameObject* label = scene().findAny("txtPremium"))
        premium = label->get<engine::Text>();
    receipts = tagged(scene(), "receipe");
    costumes = tagged(scene(), "costume");
    useButtons = tagged(scene(), "use_costume");
    buyButtons = tagged(scene(), "buy_item");
}

void shopcontroller::activateCanvas() {
    if (frontshopMain) frontshopMain->setActive(true);
    frontshop->setLayer(std::string(menu::kPanelShown));
    for (const char* other :
         {"kitchencanvas", "customercanvas", "upgradecanvas", "Options", "shopitemcanvas"})
        menu::setPanelLayer(scene(), other, menu::kPanelHidden);
}

void shopcontroller::disableCanvas() {
    frontshop->setLayer(std::string(menu::kPanelHidden));
}

void shopcontroller::enableItemShop() {
    if (itemShop) itemShop->setLayer(std::string(menu::kPanelShown));
    disableCanvas();
    allFilter();
    // Reading the save again also hides the buy buttons of items already bought.
    loadboughtItems();
}

void shopcontroller::disableItemShop() {
    if (itemShop) itemShop->setLayer(std::string(menu::kPanelHidden));
    activateCanvas();
}

void shopcontroller::allFilter() {
    filter(0, true, true);
}
void shopcontroller::receiptFilter() {
    filter(1, true, false);
}
void shopcontroller::costumeFilter() {
    filter(2, false, true);
}

void shopcontroller::filter(size_t selected, bool showRecipes, bool showCostumes) {
    // With selected 1, "shopreceipt" gets the selected picture and the other two tabs get the
    // plain one.
    for (size_t i = 0; i < filters.size(); ++i)
        if (filters[i]) engine::setPicture(*filters[i], i == selected ? kSelectedTab : kOtherTab);
    for (engine::GameObject* o : receipts)
        o->setActive(showRecipes);
    for (engine::GameObject* o : costumes)
        o->setActive(showCostumes);
}

int shopcontroller::premiumBalance() const {
    // The label is the working store of the balance. A missing label or unreadable text counts as
    // 0, which is below both prices, so nothing can be bought then.
    return premium ? engine::parseInt(premium->text).value_or(0) : 0;
}

int shopcontroller::priceOf(std::string_view item) {
    // "receipe2_buy" costs 3 and "costume2_buy" costs 6. An unknown name would also get the
    // costume price, so buyItems asks sells first.
    return item.find("receipe") != std::string_view::npos ? kRecipePrice : kCostumePrice;
}

bool shopcontroller::sells(std::string_view item) {
    // Accepts exactly "receipe1_buy" to "receipe7_buy" and "costume1_buy" to "costume3_buy"; the
    // text must match in full.
    for (int n = 1; n <= 7; ++n)
        if (item == "receipe" + std::to_string(n) + "_buy") return true;
    for (int n = 1; n <= 3; ++n)
        if (item == "costume" + std::to_string(n) + "_buy") return true;
    return false;
}

// The entries offer a buy button only when the balance allows the purchase; a press that
// reaches here otherwise (an item not sold, owned already, or too dear) changes nothing, so
// the balance never goes below 0 and nothing is paid twice.
void shopcontroller::buyItems(std::string name) {
    if (!sells(name) || getBoughtItems(name) == 1 || premiumBalance() < priceOf(name)) {
        log().line("Shop purchase refused: " + name);
        return;
    }
    boughtItems.push_back(name);
    // Must come before the reload, which replaces the list with the file's contents and would lose
    // an unsaved purchase. The reload then hides the item's buy button.
    SaveItemPurchased();
    loadboughtItems();
    // With a balance of 10, a recipe leaves 7 in the label.
    if (premium) premium->text = std::to_string(premiumBalance() - priceOf(name));
    saveRosterNowAndLater();
    // Takes the balance from the label, so it has to follow the deduction.
    SavePremCoin();
}

// The café writes its roster at once and again a second later, as the purchase asks.
void shopcontroller::saveRosterNowAndLater() {
    engine::GameObject* camera = scene().findAny("Main Camera");
    engine::callOperation(camera, "CharacterScript.SaveChara");
    after(kRosterAgainSeconds, [this] {
        engine::callOperation(scene().findAny("Main Camera"), "CharacterScript.SaveChara");
    });
}

void shopcontroller::useCostume(std::string name) {
    activeAra = name;
    // Only the worn costume's button is hidden; choosing "costume2_use" brings the one for costume
    // 1 back.
    for (engine::GameObject* button : useButtons)
        button->setActive(button->name() != name);
}

int shopcontroller::getBoughtItems(const std::string& a) const {
    return std::find(boughtItems.begin(), boughtItems.end(), a) != boughtItems.end() ? 1 : 0;
}

MARUBEL_COMPONENT(shopcontroller, t.op("activateCanvas", &shopcontroller::activateCanvas);
                  t.op("disableCanvas", &shopcontroller::disableCanvas);
                  t.op("enableItemShop", &shopcontroller::enableItemShop);
                  t.op("disableItemShop", &shopcontroller::disableItemShop);
                  t.op("allFilter", &shopcontroller::allFilter);
                  t.op("receiptFilter", &shopcontroller::receiptFilter);
                  t.op("costumeFilter", &shopcontroller::costumeFilter);
                  t.op("buyItems", &shopcontroller::buyItems);
                  t.op("useCostume", &shopcontroller::useCostume););
