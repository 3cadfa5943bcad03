/*
 * Reads the index that maps scene names to description files, checks its shape, and answers
 * lookups by name from a sorted map.
 */
#include "engine/scene_library.h"

#include <fstream>

#include "engine/fields.h"

namespace engine {

SceneLibrary::SceneLibrary(std::string scenesDir) : folder_(std::move(scenesDir)) {
    const std::string indexPath = folder_ + "/index.json";
    std::ifstream in(indexPath);
    if (!in) throw SceneError(indexPath + ": cannot open the scene index");
    // Parsing without exceptions yields a discarded value on bad syntax, so the check below covers
    // that case too.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") ||
        !doc["scenes"].is_object())
        throw SceneError(indexPath + ": not a scene index ({\"scenes\": {NAME: FILE, ...}})");
    // Keeps "Menu" when the index names no start scene.
    start_ = doc.value("start", start_);
    for (const auto& [name, entry] : doc["scenes"].items()) {
        SceneSource s{name, "", nlohmann::json::object()};
        // An entry is a bare file name or an object with "file"; params stay an empty object
        // unless the entry gives them.
        if (entry.is_string()) {
            s.file = entry.get<std::string>();
        } else if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) {
            s.file = entry["file"].get<std::string>();
            if (entry.contains("params")) s.params = entry["params"];
        } else {
            throw SceneError(indexPath + ": scene '" + name + "': needs a file name");
        }
        scenes_[name] = std::move(s);
    }
}

const SceneSource* SceneLibrary::find(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : scenes_)
        out.push_back(name);
    return out;
}

}  // namespace engine
