// Scene-file objects that a registered expander writes: {"expand": NAME, "with": {...}} asks
// the expander NAME for the object descriptions to build in its place. An expander reads its
// parameters (and any data files they name, relative to the scenes folder) and returns a list
// of objects in the scene format; they may use the templates the including file knows. A
// mistake is a SceneError. Expanders register themselves from their own source file with
// MARUBEL_SCENE_EXPANDER, so the engine stays free of what they expand.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class PreferenceStore;

struct ExpandContext {
    std::string scenesDir;  // the scenes folder, where data file names start
    std::string file;       // the scene file that asked, for messages
    // The run's preferences (null outside a run), read-only: an expander may build only what
    // the player chose before the scene was asked for.
    const PreferenceStore* prefs = nullptr;
};

using SceneExpander =
    std::function<nlohmann::json(const nlohmann::json& with, const ExpandContext& context)>;

class SceneExpanders {
  public:
    static SceneExpanders& all();
    void add(const std::string& name, SceneExpander expander);
    const SceneExpander* find(const std::string& name) const;

  private:
    std::map<std::string, SceneExpander> expanders_;
};

}  // namespace engine

#define MARUBEL_EXPANDER_JOIN2(a, b) a##b
#define MARUBEL_EXPANDER_JOIN(a, b) MARUBEL_EXPANDER_JOIN2(a, b)
#define MARUBEL_SCENE_EXPANDER(NAME, FUNCTION)                             \
    namespace {                                                            \
    const bool MARUBEL_EXPANDER_JOIN(kExpanderRegistered, __LINE__) = [] { \
        ::engine::SceneExpanders::all().add(NAME, FUNCTION);               \
        return true;                                                       \
    }();                                                                   \
    }
