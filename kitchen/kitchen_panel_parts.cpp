/*
 * Looks up "kitchencanvas" once at creation and keeps the pointer, which the operations check
 * before they show the panel or send it to the back.
 */
#include "kitchen/kitchen_panel_parts.h"

#include "engine/registry.h"
#include "engine/scene.h"

void EnableKitchen::onCreate() {
    kitchen = named("kitchencanvas");
    if (kitchen) kitchen->setActive(false);
}

void EnableKitchen::EnterKtichen() {
    if (kitchen && !kitchen->activeSelf()) kitchen->setActive(true);
}

void KitchenExit::onCreate() {
    kitchen = named("kitchencanvas");
}

void KitchenExit::ExitKitchen() {
    if (!kitchen) return;
    // Changes layer and order only; the panel stays active.
    kitchen->setLayer("Default");
    kitchen->setOrder(0);
}

MARUBEL_COMPONENT(EnableKitchen, t.op("EnterKtichen", &EnableKitchen::EnterKtichen););
MARUBEL_COMPONENT(KitchenExit, t.op("ExitKitchen", &KitchenExit::ExitKitchen););
MARUBEL_COMPONENT(Kitchen1);
