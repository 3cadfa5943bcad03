// A stand-in for the shop on "frontshop": it has sold the items it is given.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "kitchen/bought_items.h"

namespace kitchentest {

class TestShop : public engine::Component, public kitchen::BoughtItems {
  public:
    void readFields(engine::FieldReader& f) override { f.field("items", items); }
    std::vector<std::string> getBoughtItems() const override { return items; }
    std::vector<std::string> items;
};

}  // namespace kitchentest
