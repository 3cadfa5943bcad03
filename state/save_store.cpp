/*
 * Clears an unreadable save file out of its owner's way by renaming it to a name not yet taken.
 */
#include "state/save_store.h"

#include "engine/file_io.h"

namespace state {

void SaveStore::setAside(const std::string& name, const std::string& error) {
    // "/coinsave.save" becomes "/coinsave.save.damaged", then ".damaged2", ... if taken.
    const std::string aside =
        engine::asideName(name, [this](const std::string& n) { return dir_.exists(n); });
    bool moved = dir_.rename(name, aside);
    log_.line("Save file " + name + " is damaged (" + error + "); " +
              (moved ? "kept as " + aside : "could not set it aside") + ", using defaults");
    // Deletion is the last resort, used when the rename failed and the file would still block its
    // name.
    if (!moved) dir_.remove(name);
}

}  // namespace state
