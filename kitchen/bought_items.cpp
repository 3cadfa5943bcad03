#include "kitchen/bought_items.h"

#include <algorithm>

#include "engine/scene.h"

namespace kitchen {

bool isBought(const engine::Component& asker, std::string_view item) {
    engine::GameObject* shop = asker.scene().findAny("frontshop");
    if (!shop) return false;
    for (const auto& c : shop->components()) {
        if (const auto* items = dynamic_cast<const BoughtItems*>(c.get())) {
            const std::vector<std::string> bought = items->getBoughtItems();
            return std::find(bought.begin(), bought.end(), item) != bought.end();
        }
    }
    return false;
}

}  // namespace kitchen
