// The display layers, back to front. A panel on "Default" lies behind the café: it is neither
// drawn nor tapped. Objects without a layer of their own or of a parent are on "Cafe".
#pragma once

#include <array>
#include <string_view>

namespace engine {

inline constexpr std::array<std::string_view, 6> kLayers = {"Default",   "Cafe",  "HUD",
                                                            "Character", "Convo", "Foreground"};

// The position of a layer from the back; unknown names count as "Cafe".
inline int layerRank(std::string_view layer) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == layer) return static_cast<int>(i);
    return 1;
}

inline bool isKnownLayer(std::string_view layer) {
    for (auto l : kLayers)
        if (l == layer) return true;
    return false;
}

inline bool isHiddenLayer(std::string_view layer) {
    return layer == kLayers[0];
}

}  // namespace engine
