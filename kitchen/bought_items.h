// What the shop has sold, as the kitchen asks it. The shop's controller on "frontshop" answers
// by deriving from BoughtItems; a café without a shop has bought nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace kitchen {

class BoughtItems {
  public:
    virtual ~BoughtItems() = default;
    // The names of the items owned ("costume1_buy", "receipe3_buy", ...).
    virtual std::vector<std::string> getBoughtItems() const = 0;
    // Whether `item` is among them. The kitchen asks every frame, so a shop answers without
    // copying its list.
    virtual bool owns(std::string_view item) const {
        const std::vector<std::string> bought = getBoughtItems();
        for (const std::string& b : bought)
            if (b == item) return true;
        return false;
    }
};

// Whether the shop on "frontshop" has sold `item`; false when there is no shop.
bool isBought(const engine::Component& asker, std::string_view item);

}  // namespace kitchen
