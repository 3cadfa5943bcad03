#include "floor/time_script.h"

#include "engine/registry.h"
#include "floor/time_stamp.h"
#include "state/pref_keys.h"

void TimeScript::onCreate() {
    currCountdownValue = 1;
    // Written every second, the moment reaches the disk at most every ten seconds of play (and
    // at once with any other change, at quit and in the background).
    services().prefs.writeSlowly(std::string(state::prefkey::kSysString));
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
