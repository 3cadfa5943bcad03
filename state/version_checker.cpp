/*
 * Wipes all listed saves and all preferences once, using a marker file to tell whether that has
 * already happened.
 */
#include "state/version_checker.h"

#include <string>

#include "engine/registry.h"
#include "state/save_store.h"

void versionchecker::deletedata() {
    engine::SaveDirectory& saves = services().saves;
    const std::string marker(state::kVersionMarker);
    if (saves.exists(marker)) return;
    // The old files, the preferences and the new marker change as one.
    state::SaveTransaction wipe;
    for (const std::string& name : saves.list())
        wipe.removeFile(name);
    // The marker has no content because only its existence is tested.
    wipe.put(marker, {});
    // This comes before the commit because pending preference changes go with it.
    prefs().deleteAll();
    if (!state::SaveStore(*this).commit(wipe))
        log().line("Could not write the version marker " + marker);
}

MARUBEL_COMPONENT(versionchecker, t.op("deletedata", &versionchecker::deletedata););
