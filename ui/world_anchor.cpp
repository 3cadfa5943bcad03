/*
 * Converts a world point to canvas units through the camera and the viewport, then places a
 * rectangle there by its offsets.
 */
#include "ui/world_anchor.h"

#include "engine/game.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace ui {

std::optional<engine::Vec2> canvasPointOf(engine::Component& owner,
                                          const engine::GameObject& canvasObject,
                                          engine::Vec3 worldPoint) {
    const engine::Camera* camera = owner.scene().camera();
    const engine::Canvas* canvas = canvasObject.get<engine::Canvas>();
    if (!camera || !canvas) return std::nullopt;
    const engine::Viewport vp = owner.game().viewport();
    // orthographicSize is half the visible height: a viewport 1080 high and a size of 5 give 108
    // pixels per unit.
    const float pixelsPerUnit = vp.height / (2.0f * camera->orthographicSize);
    const engine::Vec3 cam = camera->gameObject().position();
    // A scale of zero or less counts as 1, which avoids dividing by zero.
    const float scale = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
    // At 108 pixels per unit, width 1920 and scale 2, a point 2 units right of the camera gets x =
    // (960 + 216) / 2 = 588.
    return engine::Vec2{(vp.width / 2.0f + (worldPoint.x - cam.x) * pixelsPerUnit) / scale,
                        (vp.height / 2.0f + (worldPoint.y - cam.y) * pixelsPerUnit) / scale};
}

bool centreOverWorldPoint(engine::Component& owner, const engine::GameObject& canvasObject,
                          engine::RectTransform& rect, engine::Vec3 worldPoint) {
    const auto at = canvasPointOf(owner, canvasObject, worldPoint);
    if (!at) return false;
    // Must be read before the offsets are overwritten. With both anchors at the corner, the new
    // offsets are plain canvas coordinates.
    const engine::Vec2 size = rect.offsetMax - rect.offsetMin;
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.offsetMin = {at->x - size.x / 2, at->y - size.y / 2};
    rect.offsetMax = {at->x + size.x / 2, at->y + size.y / 2};
    return true;
}

}  // namespace ui
