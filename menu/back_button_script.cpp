/*
 * Turns a held back key into single steps. The panels are looked up once at creation, and opening
 * or closing one means moving it between the shown and hidden layers. click blocks further steps
 * until the timer set in onUpdate clears it.
 */
#include "menu/back_button_script.h"

#include "engine/game.h"
#include "engine/registry.h"
#include "floor/time_stamp.h"
#include "menu/panels.h"

namespace {

// A panel that was not found counts as not shown, so the loop below passes over it.
bool isShown(const engine::GameObject* panel) {
    return panel && panel->layer() == menu::kPanelShown;
}

}  // namespace

void BackButtonScript::onCreate() {
    kitchen = find("kitchencanvas");
    upgrade = find("upgradecanvas");
    character = find("customercanvas");
    shop = find("comingsoon");
    option = find("Options");
    exit = find("exitCanvas");
}

void BackButtonScript::onUpdate() {
    if (!input().backHeld() || click == 1) return;
    closeFrontPanelOrAskToLeave();
    click = 1;
    after(0.5, [this] { click = 0; });
}

// The exit dialog is not among the panels the key closes: pressed again, the key leaves it open.
void BackButtonScript::closeFrontPanelOrAskToLeave() {
    // The list order is the closing order: with both the kitchen and upgrade panels shown, the
    // first step closes the kitchen and the next one the upgrade panel.
    for (engine::GameObject* panel : {kitchen, upgrade, character, shop, option})
        if (isShown(panel)) {
            panel->setLayer(std::string(menu::kPanelHidden));
            return;
        }
    if (exit) exit->setLayer(std::string(menu::kPanelShown));
}

void BackButtonScript::yesclicked() {
    game().loadScene("Menu");
    timestamp::save(*this);
}

void BackButtonScript::noClicked() {
    if (exit) exit->setLayer(std::string(menu::kPanelHidden));
}

MARUBEL_COMPONENT(BackButtonScript, t.op("yesclicked", &BackButtonScript::yesclicked);
                  t.op("noClicked", &BackButtonScript::noClicked););
