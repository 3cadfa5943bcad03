/*
 * Moves a hint box to the height of an object in the world and slides its arrow sideways towards
 * it. Positions are compared in canvas points, and place stops where something is lacking: without
 * an arrow or camera, only the box moves.
 */
#include "tutorial/hint_anchor.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "ui/world_anchor.h"

void HintAnchor::readFields(engine::FieldReader& f) {
    f.object("anchor", anchor);
    f.object("arrow", arrow);
    f.object("canvas", canvas);
    f.field("offset", offset);
}

void HintAnchor::place() {
    engine::RectTransform* box = gameObject().rect();
    if (!anchor || !canvas || !box) return;
    const engine::Vec3 thing = anchor->position();
    const auto at = ui::canvasPointOf(*this, *canvas, thing);
    // The offset is added before the conversion, so it is in world units.
    const auto centre =
        ui::canvasPointOf(*this, *canvas, {thing.x + offset.x, thing.y + offset.y, thing.z});
    if (!at || !centre) return;
    // Read before the offsets are overwritten, so the box keeps its size.
    const engine::Vec2 size = box->offsetMax - box->offsetMin;
    box->anchorMin = box->anchorMax = {0.5f, 0};
    box->offsetMin = {-size.x / 2, centre->y - size.y / 2};
    box->offsetMax = {size.x / 2, centre->y + size.y / 2};
    engine::RectTransform* pointer = arrow ? arrow->rect() : nullptr;
    const engine::Camera* camera = scene().camera();
    if (!pointer || !camera) return;
    // The box's centre is the middle of the screen, where the camera looks.
    const auto middle = ui::canvasPointOf(*this, *canvas, camera->gameObject().position());
    if (!middle) return;
    // Never below 0, since clamp needs its lower bound not to exceed the upper; a narrow box keeps
    // its arrow centred.
    const float limit = std::max(0.0f, size.x / 2 - kArrowMargin);
    const float x = std::clamp(at->x - middle->x, -limit, limit);
    const float width = pointer->offsetMax.x - pointer->offsetMin.x;
    pointer->anchorMin.x = pointer->anchorMax.x = 0.5f;
    pointer->offsetMin.x = x - width / 2;
    pointer->offsetMax.x = x + width / 2;
}

MARUBEL_COMPONENT(HintAnchor);
