/*
 * Shows or hides a recipe's buy button every frame from the premium balance and the bought state,
 * with one registered component type per recipe built on a shared base.
 */
#include "kitchen/recipe_buy_button.h"

#include "cafe/model_of.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/bought_items.h"

namespace kitchen {

namespace {

constexpr size_t kBuyButton = 2;
constexpr int kPremiumAbove = 2;

}  // namespace

void RecipeBuyButton::onCreate() {
    shop = named("frontshop");
}

void RecipeBuyButton::onUpdate() {
    engine::GameObject* button = gameObject().child(kBuyButton);
    if (!button) return;
    const int balance = cafe::modelOf(*this).wallet().premium();
    // A balance of 3 can offer the button, 2 cannot. Only the child is switched here, so this
    // object keeps updating and can show it again.
    button->setActive(balance > kPremiumAbove && !isBought(*this, item_));
}

}  // namespace kitchen

namespace {

// For n = 3 this makes receipe3script with the item key "receipe3_buy".
#define MARUBEL_RECIPE_BUTTON(n)                                 \
    class receipe##n##script : public kitchen::RecipeBuyButton { \
      public:                                                    \
        receipe##n##script() : RecipeBuyButton(n) {}             \
    };                                                           \
    MARUBEL_COMPONENT(receipe##n##script)

MARUBEL_RECIPE_BUTTON(1);
MARUBEL_RECIPE_BUTTON(2);
MARUBEL_RECIPE_BUTTON(3);
MARUBEL_RECIPE_BUTTON(4);
MARUBEL_RECIPE_BUTTON(5);
MARUBEL_RECIPE_BUTTON(6);
MARUBEL_RECIPE_BUTTON(7);

}  // namespace
