#include "state/data_delete.h"

#include <string>

#include "engine/fields.h"
#include "engine/registry.h"

void datadelete::readFields(engine::FieldReader& f) {
    f.object("confirmdialog", confirmdialog);
}

void datadelete::showconfirm() {
    if (confirmdialog) confirmdialog->setActive(true);
}

void datadelete::hideconfirm() {
    if (confirmdialog) confirmdialog->setActive(false);
}

void datadelete::deletedata() {
    engine::SaveDirectory& saves = services().saves;
    // The marker is recognised by its own file name: a data directory whose path happens to
    // contain the word must not keep every file.
    for (const std::string& name : saves.list())
        if (name.find("versioncheck") == std::string::npos) saves.remove(name);
    prefs().deleteAll();
    hideconfirm();
}

MARUBEL_COMPONENT(datadelete, t.op("showconfirm", &datadelete::showconfirm);
                  t.op("hideconfirm", &datadelete::hideconfirm);
                  t.op("deletedata", &datadelete::deletedata););
