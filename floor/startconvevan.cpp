/*
 * Stores the progress mark "conv" before starting the loading sequence that leads to "evanIntro",
 * with "loadingcanvas" as its panel.
 */
#include "floor/startconvevan.h"

#include <string>

#include "engine/registry.h"
#include "menu/scene_loading.h"
#include "state/pref_keys.h"

void startconvevan::gotoscene() {
    prefs().setString(std::string(state::prefkey::kProgress), "conv");
    menu::startLoadingSequence(*this, "evanIntro", "loadingcanvas");
}

MARUBEL_COMPONENT(startconvevan, t.op("gotoscene", &startconvevan::gotoscene););
