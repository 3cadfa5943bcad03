// The loading sequence that every component loading a scene this way shares: the scene loads
// in the background and, every frame until it is ready, the loading picture "ara_hp_loading"
// and its panel "canvas_loading" are kept in front, so the player sees them and cannot tap
// what lies behind.
#pragma once

#include <string>

#include "engine/component.h"

namespace menu {

inline constexpr const char* kLoadingPicture = "ara_hp_loading";
inline constexpr const char* kLoadingPanel = "canvas_loading";

// The sequence belongs to `owner` and ends with its scene.
void startLoadingSequence(engine::Component& owner, const std::string& scene);
// The same with a scene's own loading panel in place of the picture and its panel.
void startLoadingSequence(engine::Component& owner, const std::string& scene,
                          const std::string& panel);

}  // namespace menu
