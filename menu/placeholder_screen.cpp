/*
 * Plays the click before starting the shared loading sequence for the scene held in `next`, which
 * the scene's own fields supply.
 */
#include "menu/placeholder_screen.h"

#include "audio/fill_bar_sound.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "menu/scene_loading.h"

void PlaceholderScreen::readFields(engine::FieldReader& f) {
    f.field("next", next);
}

void PlaceholderScreen::goNext() {
    audio::playClick(scene());
    menu::startLoadingSequence(*this, next);
}

MARUBEL_COMPONENT(PlaceholderScreen, t.op("goNext", &PlaceholderScreen::goNext););
