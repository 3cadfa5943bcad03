/*
 * Copies the player's waiting state onto the cue at creation and on every update; without a player
 * it stays hidden.
 */
#include "story/tap_cue.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "story/conversation_player.h"

void TapCue::readFields(engine::FieldReader& f) {
    f.component("player", player);
}

void TapCue::onUpdate() {
    if (engine::GameObject* cue = gameObject().child(0))
        cue->setActive(player && player->waitingForTap());
}

MARUBEL_COMPONENT(TapCue);
