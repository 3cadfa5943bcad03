// The scenes of the game by name: which description file builds each, with what parameters.
// Read from the scene index, scenes/index.json:
//   {"start": "Menu", "scenes": {"Menu": "menu.json",
//                                "evan_w_fConvEN": {"file": "placeholder.json", "params": {...}}}}
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

struct SceneSource {
    std::string name;
    std::string file;  // relative to the scenes folder
    nlohmann::json params = nlohmann::json::object();
};

class SceneLibrary {
  public:
    SceneLibrary() = default;
    // Throws SceneError when the index is missing or malformed.
    explicit SceneLibrary(std::string scenesDir);
    const std::string& folder() const { return folder_; }
    const std::string& startScene() const { return start_; }
    const SceneSource* find(const std::string& name) const;
    std::vector<std::string> names() const;
    void add(SceneSource source) { scenes_[source.name] = std::move(source); }

  private:
    std::string folder_;
    std::string start_ = "Menu";
    std::map<std::string, SceneSource> scenes_;
};

}  // namespace engine
