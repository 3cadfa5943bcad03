/*
 * Reads the cast's JSON file into the lookup tables for speakers, expressions and backdrops. The
 * overall shape is checked first, then each entry as it is copied; a failed check throws, so a
 * caller never gets a half-filled cast. The name argument serves only to begin the error messages.
 */
#include "story/cast_file.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace story {

CastFile readCast(const std::string& path, const std::string& name) {
    std::ifstream in(path);
    if (!in) throw StoryError(name + ": missing (no cast file)");
    // With exceptions switched off, bad JSON comes back as a discarded value and is reported below
    // as a StoryError.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("speakers") ||
        !doc["speakers"].is_object() || !doc.contains("expressions") ||
        !doc["expressions"].is_array() || !doc.contains("backdrops") ||
        !doc["backdrops"].is_array())
        throw StoryError(name +
                         ": not a cast ({\"speakers\": {...}, \"expressions\": [...], "
                         "\"backdrops\": [...]})");
    CastFile out;
    for (const auto& [key, s] : doc["speakers"].items()) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
            throw StoryError(name + ": speaker \"" + key + "\" needs a \"name\"");
        // A speaker without a "side" sits on the left.
        const std::string side = s.value("side", "left");
        if (side != "left" && side != "right")
            throw StoryError(name + ": speaker \"" + key + "\": side is \"left\" or \"right\"");
        out.speakers[key] = {s["name"].get<std::string>(), side};
        // The key goes into both tables: out.speakers holds the name and side, out.cast only the
        // key. Fill them together, or they disagree about who exists.
        out.cast.speakers.insert(key);
    }
    for (const auto& e : doc["expressions"]) {
        if (!e.is_string()) throw StoryError(name + ": expressions are words");
        out.cast.expressions.insert(e.get<std::string>());
    }
    for (const auto& b : doc["backdrops"]) {
        if (!b.is_string()) throw StoryError(name + ": backdrops are words");
        out.cast.backdrops.insert(b.get<std::string>());
    }
    return out;
}

}  // namespace story
