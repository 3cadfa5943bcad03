/*
 * Rebuilds the café room from the upgrade save and keeps the upgrade panel in step with the
 * wallet. onCreate fills lists of panel and room objects that run parallel to the name arrays in
 * the class, and the pricing, hiding and buying code reads them by index, so it must not run
 * earlier. The sold-out list and the two table counts live here, while the bought names and the
 * coins live in the café model. After creation a wallet watcher refreshes the coin label, and
 * onUpdate refreshes the buy buttons.
 */
#include "kitchen/upgrade_script.h"

#include <algorithm>

#include "audio/fill_bar_sound.h"
#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "menu/panels.h"
#include "state/settings.h"

namespace {

constexpr const char* kPanel = "upgradecanvas";
constexpr const char* kGrinder = "grinderset";
constexpr const char* kAllSoldNote = "upgrade_all_done";

}  // namespace

void UpgradeScript::readFields(engine::FieldReader& f) {
    f.component("totalCoin", totalCoin);
    f.field("prices", prices);
    // priceOf() indexes this list by item without a check, so a scene with too few prices has to
    // be reported here.
    if (prices.size() != kPriceList.size()) f.fail("prices", "needs one price per item");
}

// Creation rebuilds the room before anyone else looks at it: the save first, then the panel's
// prices and sold-out items, then the room itself, then the coin label, which follows the
// wallet from then on.
void UpgradeScript::onCreate() {
    upgradeCanvas = named(kPanel);
    LoadSetting();
    // The counts and sold-out items must be loaded before the prices are written and the items
    // hidden below, since both are worked out from them.
    LoadUpgrades();
    findPanel();
    writeTablePrices();
    hideSoldOutItems();
    findRoom();
    hideWhatIsNotBought();
    cafe::modelOf(*this).wallet().watch([this] { showCoins(); });
    showCoins();
    checkEveryPrice();
    menu::setPanelLayer(scene(), kPanel, menu::kPanelHidden);
    hideGrinder();
}

void UpgradeScript::showCoins() {
    if (totalCoin) totalCoin->text = std::to_string(coins());
}

void UpgradeScript::onUpdate() {
    // The wallet's watcher updates only the label, so the buttons are checked on each update to
    // follow coins earned or spent elsewhere.
    checkEveryPrice();
}

void UpgradeScript::findPanel() {
    for (std::string_view name : kButtonList)
        ButtonActive.push_back(named(name));
    for (std::string_view name : kPriceList) {
        engine::GameObject* o = named(name);
        // A missing label still takes its place as null; skipping it would shift every later item
        // to the wrong index.
        PriceActive.push_back(o ? o->get<engine::Text>() : nullptr);
    }
    for (std::string_view name : kDisableItems)
        ItemSold.push_back(named(name));
}

// The upgrade objects and chairs are all shown in the scene, so that they can be found here.
void UpgradeScript::findRoom() {
    for (std::string_view name : kUpgradeableItems)
        ObjectsUpgradable.push_back(find(name));
    for (std::string_view name : kUpgradeableChairs)
        ChairsUpgradable.push_back(find(name));
}

// The n-th table of its kind costs its base price × n; the other items cost their price once.
std::int64_t UpgradeScript::priceOf(int item) const {
    // The item is a panel index, not the room object index a purchase passes: customer tables are
    // item 3 but begin at object 4. With a base of 500 and two customer tables owned, the next
    // costs 500 × 3 = 1500. The base is widened to 64 bits before the multiplication, so the
    // product cannot overflow an int.
    const std::int64_t base = prices[static_cast<size_t>(item)];
    if (item == kBarTableItem) return base * (jumlahMejaDepan + 1);
    if (item == kCustomerTableItem) return base * (jumlahMejaCust + 1);
    return base;
}

void UpgradeScript::writeTablePrices() {
    for (int item : {kBarTableItem, kCustomerTableItem})
        if (engine::Text* label = PriceActive[item]) label->text = std::to_string(priceOf(item));
}

void UpgradeScript::hideSoldOutItems() {
    for (int item : disableUpgrade) {
        if (engine::GameObject* o = ItemSold[static_cast<size_t>(item)])
            o->setActive(false);
        else
            log().line("No upgrade panel item " + std::string(kDisableItems[item]) + " to hide");
    }
    showWhenAllSold();
}

// The panel's note that the café has everything, once every item is sold out.
void UpgradeScript::showWhenAllSold() {
    // Comparing sizes is enough because loading and selling both refuse to add an item twice.
    if (engine::GameObject* note = named(kAllSoldNote))
        note->setActive(disableUpgrade.size() == kDisableItems.size());
}

cafe::RoomUpgrades& UpgradeScript::roomUpgrades() const {
    return cafe::modelOf(*this).roomUpgrades();
}

bool UpgradeScript::bought(std::string_view name) const {
    return roomUpgrades().has(name);
}

void UpgradeScript::hideWhatIsNotBought() {
    // This only hides, and never shows: a bought object stays visible because the scene starts
    // with it shown.
    for (size_t i = 0; i < kUpgradeableItems.size(); ++i)
        if (ObjectsUpgradable[i] && !bought(kUpgradeableItems[i]))
            ObjectsUpgradable[i]->setActive(false);
    for (size_t i = 0; i < kUpgradeableChairs.size(); ++i)
        if (ChairsUpgradable[i] && !bought(kUpgradeableChairs[i]))
            ChairsUpgradable[i]->setActive(false);
}

// The coffee machine stands where the hand grinder stood.
void UpgradeScript::hideGrinder() {
    // Runs at creation and again from DisableObject, so after a purchase the grinder disappears
    // when a panel is closed that way.
    if (!bought(cafe::kCoffeeMachine)) return;
    if (engine::GameObject* grinder = find(kGrinder)) grinder->setActive(false);
}

void UpgradeScript::CheckPrice(int index) {
    // The index can come from outside, as this is also a registered operation; a bad one is
    // ignored.
    if (index < 0 || index >= static_cast<int>(kButtonList.size())) return;
    engine::GameObject* button = ButtonActive[static_cast<size_t>(index)];
    if (!button) return;
    // The button disappears while the balance is short and returns once it reaches the price; an
    // exact match is enough.
    button->setActive(coins() >= priceOf(index));
}

void UpgradeScript::checkEveryPrice() {
    for (int i = 0; i < static_cast<int>(kButtonList.size()); ++i)
        CheckPrice(i);
}

void UpgradeScript::CallCanvasUpgrade() {
    playSound();
    // The same button opens and closes the panel: it is shown if hidden now, and a panel not found
    // at creation counts as hidden. The other panels are put away in both cases.
    const bool hidden = !upgradeCanvas || upgradeCanvas->layer() == menu::kPanelHidden;
    menu::setPanelLayer(scene(), kPanel, hidden ? menu::kPanelShown : menu::kPanelHidden);
    for (const char* other : {"customercanvas", "kitchencanvas", "Options", "shopitemcanvas"})
        menu::setPanelLayer(scene(), other, menu::kPanelHidden);
    if (engine::GameObject* shop = named("frontshop")) {
        shop->setLayer(std::string(menu::kPanelHidden));
        shop->setOrder(0);
    }
    checkEveryPrice();
}

void UpgradeScript::DisableObject(std::string gameobjectname) {
    playSound();
    menu::setPanelLayer(scene(), gameobjectname, menu::kPanelHidden);
    hideGrinder();
}

void UpgradeScript::LoadSetting() {
    sound = state::loadSettings(*this, {.shown = state::SettingShown::Sound}).sound;
}

// The click at the effects volume the options panel has set.
void UpgradeScript::playSound() {
    audio::playClick(scene());
}

MARUBEL_COMPONENT(UpgradeScript, t.op("CallCanvasUpgrade", &UpgradeScript::CallCanvasUpgrade);
                  t.op("DisableObject", &UpgradeScript::DisableObject);
                  t.op("UpgradeItems", &UpgradeScript::UpgradeItems);
                  t.op("CheckPrice", &UpgradeScript::CheckPrice);
                  t.op("setPrice", &UpgradeScript::setPrice);
                  t.op("DisableUpgradeMenu", &UpgradeScript::DisableUpgradeMenu);
                  t.op("playSound", &UpgradeScript::playSound););
