// The buy button of one recipe item of the shop (the item's child 2): offered while the
// premium balance is above 2 and the recipe is not bought yet. The purchase
// itself belongs to the shop. One component type per recipe, `receipe1script` to
// `receipe7script`.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

namespace kitchen {

class RecipeBuyButton : public engine::Component {
  public:
    void onCreate() override;
    void onUpdate() override;

    engine::GameObject* shop = nullptr;

  protected:
    explicit RecipeBuyButton(int recipe) : item_("receipe" + std::to_string(recipe) + "_buy") {}

  private:
    std::string item_;
};

}  // namespace kitchen
