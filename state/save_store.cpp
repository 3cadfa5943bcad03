#include "state/save_store.h"

namespace state {

void SaveStore::setAside(const std::string& name, const std::string& error) {
    // "/coinsave.save" becomes "/coinsave.save.damaged", then ".damaged2", ... if taken.
    std::string aside = name + ".damaged";
    for (int n = 2; dir_.exists(aside); ++n)
        aside = name + ".damaged" + std::to_string(n);
    bool moved = dir_.rename(name, aside);
    log_.line("Save file " + name + " is damaged (" + error + "); " +
              (moved ? "kept as " + aside : "could not set it aside") + ", using defaults");
    if (!moved) dir_.remove(name);
}

}  // namespace state
