/*
 * Each one-second wait saves the moment and then arms the next, so the first save comes a second
 * after creation.
 */
#include "floor/time_script.h"

#include "engine/registry.h"
#include "floor/time_stamp.h"

void TimeScript::onCreate() {
    currCountdownValue = 1;
    tick();
}

void TimeScript::tick() {
    after(1.0, [this] {
        timestamp::save(*this);
        if (currCountdownValue > 0) tick();
    });
}

void TimeScript::onQuit() {
    timestamp::save(*this);
}

MARUBEL_COMPONENT(TimeScript);
