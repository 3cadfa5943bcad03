/*
 * Empties the preference store first, so no saved key is left when loading begins.
 */
#include "tutorial/start_level1.h"

#include "engine/registry.h"
#include "menu/scene_loading.h"

void startlevel1::gotoscene() {
    prefs().deleteAll();
    menu::startLoadingSequence(*this, "Level1");
}

MARUBEL_COMPONENT(startlevel1, t.op("gotoscene", &startlevel1::gotoscene););
