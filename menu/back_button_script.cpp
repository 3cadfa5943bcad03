/*
 * Turns the held back key into spaced presses: each closes the front panel or, if none takes it,
 * shows the exit dialog, whose two buttons call yesclicked and noClicked.
 */
#include "menu/back_button_script.h"

#include "engine/back_closes.h"
#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "floor/time_stamp.h"
#include "menu/panels.h"

void BackButtonScript::readFields(engine::FieldReader& f) {
    f.object("exit", exit);
}

void BackButtonScript::onUpdate() {
    if (!input().backHeld() || click == 1) return;
    closeFrontPanelOrAskToLeave();
    // The lock starts even if nothing was closed. A key held for 1.2 seconds acts at about 0, 0.5
    // and 1 second.
    click = 1;
    after(0.5, [this] { click = 0; });
}

// Every panel of the café names its close button for the key (BackCloses in its scene file).
void BackButtonScript::closeFrontPanelOrAskToLeave() {
    if (engine::pressBackOnFrontPanel(scene())) return;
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
