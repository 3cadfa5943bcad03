/*
 * Two scene changes: one polls the back key every frame and loads "Menu", the other plays a click
 * and loads the scene named in its data when tapped through "open".
 */
#include "story/prototype_links.h"

#include "audio/fill_bar_sound.h"
#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"

void PrototypeExit::onUpdate() {
    if (input().backHeld()) game().loadScene("Menu");
}

void SceneLink::readFields(engine::FieldReader& f) {
    f.field("scene", target);
    if (target.empty()) f.fail("scene", "names the scene to open");
}

void SceneLink::open() {
    audio::playClick(scene());
    game().loadScene(target);
}

MARUBEL_COMPONENT(PrototypeExit);
MARUBEL_COMPONENT(SceneLink, t.op("open", &SceneLink::open););
