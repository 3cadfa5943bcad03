// What the blinking components share: the colour of an object's picture, interface image or
// world sprite alike, and the blink itself, which swaps a fully transparent picture for an
// opaque one and back.
#pragma once

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/widgets.h"

namespace blink {

inline engine::Color* colorOf(engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* image = object->get<engine::Image>()) return &image->color;
    if (auto* sprite = object->get<engine::Sprite>()) return &sprite->color;
    return nullptr;
}

// Only alpha 0 and alpha 1 swap; a picture at any other opacity stays as it is.
inline void toggle(engine::Color& color) {
    if (color.a == 0.0f)
        color.a = 1;
    else if (color.a == 1.0f)
        color.a = 0;
}

inline constexpr double kBlinkSeconds = 0.5;

}  // namespace blink
