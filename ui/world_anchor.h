// Keeps an interface rectangle over a point of the café's world: the point goes through the
// scene's camera to the screen and from there into the units of the canvas that holds the
// rectangle (which must fill the screen from its bottom left corner).
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace ui {

// The world point in the units of the canvas on `canvasObject`, from its bottom left corner;
// nothing when the scene has no camera or the object no canvas.
std::optional<engine::Vec2> canvasPointOf(engine::Component& owner,
                                          const engine::GameObject& canvasObject,
                                          engine::Vec3 worldPoint);

// Centres `rect` (a child of the canvas `canvasObject`) on the world point; false, leaving it
// where it was, when the scene has no camera or the object no canvas.
bool centreOverWorldPoint(engine::Component& owner, const engine::GameObject& canvasObject,
                          engine::RectTransform& rect, engine::Vec3 worldPoint);

}  // namespace ui
