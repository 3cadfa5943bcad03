/*
 * Shows one notice in place of another and lets a timer take it down again.
 */
#include "kitchen/full_bar_table.h"

#include "audio/fill_bar_sound.h"
#include "engine/fields.h"
#include "engine/registry.h"

void FullBarTable::readFields(engine::FieldReader& f) {
    f.object("notif", notif);
    f.object("hides", hides);
}

void FullBarTable::onCreate() {
    if (notif) notif->setActive(false);
}

void FullBarTable::notifactive() {
    if (!notif) return;
    if (hides) hides->setActive(false);
    notif->setActive(true);
    audio::playEffect(scene(), kSound);
    // Timers are not restarted: after calls at 0 and 3 s, the first timer hides the notice at 4 s.
    after(kShowSeconds, [this] { notif->setActive(false); });
}

MARUBEL_COMPONENT(FullBarTable, t.op("notifactive", &FullBarTable::notifactive););
