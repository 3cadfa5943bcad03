#include "state/data_delete.h"

#include <string>

#include "engine/fields.h"
#include "engine/registry.h"
#include "state/save_store.h"

void datadelete::readFields(engine::FieldReader& f) {
    f.object("confirmdialog", confirmdialog);
}

void datadelete::showconfirm() {
    if (confirmdialog) confirmdialog->setActive(true);
}

void datadelete::hideconfirm() {
    if (confirmdialog) confirmdialog->setActive(false);
}

// Every file and the preferences go as one: a stop halfway never leaves half a game.
void datadelete::deletedata() {
    engine::SaveDirectory& saves = services().saves;
    state::SaveTransaction wipe;
    // The marker is recognised by its own file name: a data directory whose path happens to
    // contain the word must not keep every file.
    for (const std::string& name : saves.list())
        if (name.find("versioncheck") == std::string::npos) wipe.removeFile(name);
    prefs().deleteAll();
    state::SaveStore(*this).commit(wipe);
    hideconfirm();
}

MARUBEL_COMPONENT(datadelete, t.op("showconfirm", &datadelete::showconfirm);
                  t.op("hideconfirm", &datadelete::hideconfirm);
                  t.op("deletedata", &datadelete::deletedata););
