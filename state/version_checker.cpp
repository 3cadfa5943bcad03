/*
 * Erases saves and preferences once, using a marker file to remember that it was done.
 */
#include "state/version_checker.h"

#include <string>

#include "engine/registry.h"

void versionchecker::deletedata() {
    engine::SaveDirectory& saves = services().saves;
    const std::string marker(state::kVersionMarker);
    if (saves.exists(marker)) return;
    for (const std::string& name : saves.list())
        saves.remove(name);
    prefs().deleteAll();
    // Written last, so a run that stops earlier repeats the wipe at the next start.
    if (!saves.write(marker, {})) log().line("Could not write the version marker " + marker);
}

MARUBEL_COMPONENT(versionchecker, t.op("deletedata", &versionchecker::deletedata););
