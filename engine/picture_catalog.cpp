/*
 * Fills the catalogue from a text file with one name per line and logs absent names.
 */
#include "engine/picture_catalog.h"

#include <fstream>

#include "engine/services.h"

namespace engine {

void PictureCatalog::loadIndex(const std::string& indexFile) {
    std::ifstream in(indexFile);
    std::string line;
    // A file that cannot be opened yields no lines and leaves names_ as it was.
    while (std::getline(in, line))
        if (!line.empty()) names_.insert(line);
}

void PictureCatalog::check(const std::string& name, const std::string& where, Log& log) {
    if (name.empty() || has(name) || reported_.count(name)) return;
    reported_.insert(name);
    log.line("missing picture '" + name + "' (" + where + ")");
}

}  // namespace engine
