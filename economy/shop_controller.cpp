#include "economy/shop_controller.h"

#include <algorithm>
#include <array>

#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "menu/panels.h"
#include "state/pref_keys.h"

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

void shopcontroller::readFields(engine::FieldReader& f) {
    f.object("wearer", wearer);
    f.component("premium", premium);
    f.object("frontFigure", frontFigure);
    f.field("frontPictures", frontPictures);
    if (frontFigure && frontPictures.size() != static_cast<size_t>(kCostumes))
        f.fail("frontPictures", "needs one picture per costume");
}

void shopcontroller::onCreate() {
    findObjects();
    boughtItems.clear();
    loadboughtItems();
    wearStoredCostume();
    cafe::modelOf(*this).wallet().watch([this] { showPremium(); });
    showPremium();
}

void shopcontroller::showPremium() {
    if (premium) premium->text = std::to_string(premiumBalance());
}

// The entries and buttons are found shown or hidden: a filter may hide some at any time.
void shopcontroller::findObjects() {
    frontshop = &gameObject();
    frontshopMain = named("frontshop_main");
    itemShop = named("shopitemcanvas");
    for (const char* name : kFilters)
        filters.push_back(named(name));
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
    return cafe::modelOf(*this).wallet().premium();
}

int shopcontroller::priceOf(std::string_view item) {
    // "receipe2_buy" costs 3 and "costume2_buy" costs 6. An unknown name would also get the
    // costume price, so buyItems asks sells first.
    return item.find("receipe") != std::string_view::npos ? kRecipePrice : kCostumePrice;
}

bool shopcontroller::sells(std::string_view item) {
    for (int n = 1; n <= 7; ++n)
        if (item == "receipe" + std::to_string(n) + "_buy") return true;
    for (int n = 1; n <= kCostumes; ++n)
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
    cafe::Transaction purchase(cafe::modelOf(*this).saves());
    boughtItems.push_back(name);
    SaveItemPurchased();
    loadboughtItems();
    saveRosterNowAndLater();
    cafe::modelOf(*this).wallet().chargePremium(priceOf(name));
}

// The café writes its roster at once and again a second later, as the purchase asks.
void shopcontroller::saveRosterNowAndLater() {
    engine::GameObject* camera = named("Main Camera");
    engine::callOperation(camera, "CharacterScript.SaveChara");
    after(kRosterAgainSeconds,
          [this] { engine::callOperation(named("Main Camera"), "CharacterScript.SaveChara"); });
}

// A costume is named by its use button ("costume2_use"); what is stored and what dresses the
// figure is its plain name ("costume2").
void shopcontroller::useCostume(std::string name) {
    const std::string costume = costumeOfUseButton(name);
    if (costume.empty() || !owns(costume + "_buy")) {
        log().line("Costume not owned, not worn: " + name);
        return;
    }
    activeAra = name;
    for (engine::GameObject* button : useButtons)
        button->setActive(button->name() != name);
    if (prefs().getString(std::string(state::prefkey::kCostume)) != costume)
        prefs().setString(std::string(state::prefkey::kCostume), costume);
    // The shop's front shows Ara in what she wears.
    if (frontFigure) engine::setPicture(*frontFigure, frontPictures[costume.back() - '1']);
}

// The stored costume, if the shop still knows and the player still owns it; otherwise the
// apron, which is always owned.
void shopcontroller::wearStoredCostume() {
    const std::string stored = prefs().getString(std::string(state::prefkey::kCostume));
    std::string use = kFirstCostumeUse;
    if (!stored.empty()) {
        if (costumeOfUseButton(stored + "_use") == stored && owns(stored + "_buy"))
            use = stored + "_use";
        else
            log().line("The stored costume is not owned; Ara wears the apron: " + stored);
    }
    useCostume(use);
    dressWearer();
}

// The figure starts in the apron; any other costume it is dressed in as the Wear button does.
void shopcontroller::dressWearer() {
    const std::string costume = costumeOfUseButton(activeAra);
    if (costume != "costume1") engine::callOperation(wearer, "AraCookScript.setCostume", costume);
}

std::string shopcontroller::costumeOfUseButton(std::string_view use) {
    for (int n = 1; n <= kCostumes; ++n) {
        const std::string costume = "costume" + std::to_string(n);
        if (use == costume + "_use") return costume;
    }
    return "";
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
