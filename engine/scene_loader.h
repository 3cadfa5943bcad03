// Builds a scene from its description file (JSON). The format, in short:
//   {"include": ["lib.json"],               files whose templates this file may use
//    "templates": {"card": {"params": {"x": 0}, "object": {...}}},
//    "objects": [OBJECT, ...]}
// OBJECT: {"name", "tag", "active", "layer", "order", "position", "scale", "rotation",
//          "rect", "components": [{"type": "Image", FIELD: VALUE, ...}], "children": [...]}
//      or {"use": "card", "with": {"x": 1}} / {"use": "card", "for": [{...}, {...}]}
//      or {"include": "part.json"} (that file's objects, here)
//      or {"expand": "story", "with": {...}} (the objects a registered expander writes from
//         its parameters and data files; see engine/scene_expanders.h).
// In a template, "${x}" is replaced by the parameter x (a text that is only "${x}" takes the
// parameter's own JSON value, number or list). A mistake fails the whole load with a
// SceneError naming the file, the object and the problem.
#pragma once

#include <memory>
#include <string>

#include "engine/scene_library.h"

namespace engine {

class Game;
class Scene;

std::unique_ptr<Scene> loadScene(Game& game, const SceneSource& source,
                                 const std::string& scenesDir);

}  // namespace engine
