/*
 * Collects file changes for one commit and moves unreadable save files out of the way.
 */
#include "state/save_store.h"

#include "engine/file_io.h"

namespace state {

void SaveTransaction::put(const std::string& name, std::vector<uint8_t> bytes) {
    change(name, std::move(bytes));
}

void SaveTransaction::removeFile(const std::string& name) {
    change(name, std::nullopt);
}

// A file named twice keeps its place and takes the later change.
void SaveTransaction::change(const std::string& name, std::optional<std::vector<uint8_t>> bytes) {
    // Absent bytes mean deletion, while an empty vector is still a write. A put followed by
    // removeFile of the same name therefore leaves one entry, a deletion, in the first one's
    // place.
    for (engine::SaveChange& c : changes_) {
        if (c.name == name) {
            c.bytes = std::move(bytes);
            return;
        }
    }
    changes_.push_back({name, std::move(bytes)});
}

void SaveStore::setAside(const std::string& name, const std::string& error) {
    // "/coinsave.save" becomes "/coinsave.save.damaged", then ".damaged2", ... if taken.
    const std::string aside =
        engine::asideName(name, [this](const std::string& n) { return dir_.exists(n); });
    bool moved = dir_.rename(name, aside);
    dir_.markSetAside(name);
    log_.line("Save file " + name + " is damaged (" + error + "); " +
              (moved ? "kept as " + aside : "could not set it aside") + ", using defaults");
    // When the rename fails the file is deleted instead, so that the next load does not meet it
    // again.
    if (!moved) dir_.remove(name);
}

}  // namespace state
