/*
 * Finds the shop object by name through the asking component; a shop object without BoughtItems
 * also counts as having sold nothing.
 */
#include "kitchen/bought_items.h"

#include "engine/scene.h"

namespace kitchen {

bool isBought(const engine::Component& asker, std::string_view item) {
    engine::GameObject* shop = asker.named("frontshop");
    if (!shop) return false;
    const BoughtItems* items = shop->get<BoughtItems>();
    return items && items->owns(item);
}

}  // namespace kitchen
