/*
 * Shows and hides the leave dialog through its object's active flag, which is also the only record
 * of whether it is open.
 */
#include "story/chapter_leave.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "story/conversation_player.h"

void ChapterLeave::readFields(engine::FieldReader& f) {
    f.component("player", player);
}

void ChapterLeave::onCreate() {
    gameObject().setActive(false);
}

void ChapterLeave::open() {
    gameObject().setActive(true);
}

void ChapterLeave::stay() {
    if (player) player->playSound();
    gameObject().setActive(false);
}

void ChapterLeave::leave() {
    // No sound is played here, unlike in stay: ConvScript's leaveEarly plays its own.
    if (player) player->leaveEarly();
}

MARUBEL_COMPONENT(ChapterLeave, t.op("open", &ChapterLeave::open);
                  t.op("stay", &ChapterLeave::stay); t.op("leave", &ChapterLeave::leave););
