// The shop's save file of the bought items "/itembought.save". A tampered file is held to what
// the shop sells: names it does not sell and repeats are dropped and the first costume is always
// owned, the repair logged once.
#include <algorithm>

#include "cafe/model_of.h"
#include "economy/shop_controller.h"
#include "state/save_defaults.h"
#include "state/save_store.h"

void shopcontroller::loadboughtItems() {
    const std::string owned(state::defaults::kOwnedItem);
    if (auto record = cafe::modelOf(*this).saves().load<nrbf::SaveItemPurchased>()) {
        boughtItems.clear();
        bool repaired = false;
        if (record->items)
            for (const auto& item : *record->items) {
                const bool keep = item && sells(*item) && getBoughtItems(*item) == 0;
                if (keep) boughtItems.push_back(*item);
                repaired |= !keep;
            }
        if (getBoughtItems(owned) == 0) {
            boughtItems.insert(boughtItems.begin(), owned);
            repaired = true;
        }
        if (repaired) log().line("Bought items held to what the shop sells");
    } else if (getBoughtItems(owned) == 0) {
        boughtItems.push_back(owned);
    }
    for (engine::GameObject* button : buyButtons)
        if (getBoughtItems(button->name()) == 1) button->setActive(false);
}

nrbf::SaveItemPurchased shopcontroller::CreateSaveItemObject() const {
    return {.items =
                std::vector<std::optional<std::string>>(boughtItems.begin(), boughtItems.end())};
}

void shopcontroller::SaveItemPurchased() {
    if (cafe::modelOf(*this).saves().save(CreateSaveItemObject())) log().line("Items Saved");
}
