#include "floor/startconvevan.h"

#include <string>

#include "engine/registry.h"
#include "menu/panels.h"
#include "state/pref_keys.h"

void startconvevan::gotoscene() {
    prefs().setString(std::string(state::prefkey::kProgress), "conv");
    load_ = game().loadSceneAsync("evanIntro");
    keepLoadingInFront();
}

void startconvevan::keepLoadingInFront() {
    if (!load_ || load_->isDone()) return;
    if (engine::GameObject* panel = find("loadingcanvas"))
        panel->setLayer(std::string(menu::kPanelShown));
    nextFrame([this] { keepLoadingInFront(); });
}

MARUBEL_COMPONENT(startconvevan, t.op("gotoscene", &startconvevan::gotoscene););
