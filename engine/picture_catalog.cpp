/*
 * Decides whether a picture name may be used, testing its form first and then its place in the
 * loaded index, and logs a refused name once.
 */
#include "engine/picture_catalog.h"

#include <fstream>

#include "engine/services.h"

namespace engine {

void PictureCatalog::loadIndex(const std::string& indexFile) {
    std::ifstream in(indexFile);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) names_.insert(line);
}

bool isPictureName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.front() == ' ')
        return false;
    // Read as unsigned so that bytes of 0x80 and above, as in UTF-8 letters, pass; as negative
    // signed chars they would fall below 0x20 and be refused.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

bool PictureCatalog::allows(std::string_view name) const {
    return isPictureName(name) && has(name);
}

std::string PictureCatalog::checked(const std::string& name, const std::string& fallback,
                                    const std::string& where, Log& log) {
    if (allows(name)) return name;
    if (reported_.insert(name).second)
        log.line("unknown picture '" + name + "' (" + where + "); showing '" + fallback +
                 "' instead");
    return fallback;
}

// Shares reported_ with checked(), so a name logged by either stays quiet in both. An empty name
// is ignored here.
void PictureCatalog::check(const std::string& name, const std::string& where, Log& log) {
    if (name.empty() || allows(name) || reported_.count(name)) return;
    reported_.insert(name);
    log.line("missing picture '" + name + "' (" + where + ")");
}

}  // namespace engine
