/*
 * Keeps one table from expander name to function, built on first use so that registrations during
 * static initialisation find it ready.
 */
#include "engine/scene_expanders.h"

namespace engine {

SceneExpanders& SceneExpanders::all() {
    static SceneExpanders expanders;
    return expanders;
}

void SceneExpanders::add(const std::string& name, SceneExpander expander) {
    expanders_[name] = std::move(expander);
}

const SceneExpander* SceneExpanders::find(const std::string& name) const {
    auto it = expanders_.find(name);
    return it == expanders_.end() ? nullptr : &it->second;
}

}  // namespace engine
