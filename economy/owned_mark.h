// Shows its mark (an object set in the scene) on a shop entry exactly while the shop has sold
// the entry's item, so a bought recipe reads as owned instead of waiting for a buy button.
#pragma once

#include <string>

#include "engine/component.h"

class OwnedMark : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;

    std::string item;
    engine::GameObject* mark = nullptr;
};
