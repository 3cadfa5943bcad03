// Panels are shown by moving their object to the display layer "Convo" and hidden by moving it
// to "Default", behind the café, where it is neither drawn nor tapped.
#pragma once

#include <string_view>

#include "engine/scene.h"

namespace menu {

inline constexpr std::string_view kPanelShown = "Convo";
inline constexpr std::string_view kPanelHidden = "Default";
inline constexpr std::string_view kPanelOverAll = "Foreground";

// Moves the named object (shown or hidden) to `layer`; a scene without it is left alone.
inline void setPanelLayer(engine::Scene& scene, std::string_view name, std::string_view layer) {
    if (engine::GameObject* panel = scene.findAny(name)) panel->setLayer(std::string(layer));
}

}  // namespace menu
