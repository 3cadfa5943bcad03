#include "kitchen/arabar.h"

#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/fill_bar.h"

void arabar::readFields(engine::FieldReader& f) {
    engine::GameObject* s = nullptr;
    f.object("slider", s);
    if (s) slider = s->get<engine::Slider>();
    f.object("backgroundslider", backgroundslider);
    f.object("anchor", anchor);
    f.field("offset", offset);
}

void arabar::follow() {
    engine::GameObject* bar = scene().findAny("sliderkitchen");
    const FillBar* production = bar ? bar->get<FillBar>() : nullptr;
    currentValue = production ? production->CurrentValue() : 0;
    if (slider) slider->setValue(currentValue);
    if (backgroundslider) backgroundslider->setActive(currentValue != 0);
    placeOverAnchor();
}

// From the anchor's world position to this canvas's units (y up from the bottom left).
void arabar::placeOverAnchor() {
    const engine::Camera* camera = scene().camera();
    const engine::Canvas* canvas = gameObject().get<engine::Canvas>();
    if (!anchor || !backgroundslider || !backgroundslider->rect() || !camera || !canvas) return;
    const engine::Viewport vp = game().viewport();
    const float pixelsPerUnit = vp.height / (2.0f * camera->orthographicSize);
    const engine::Vec3 cam = camera->gameObject().position();
    const engine::Vec3 at = anchor->position();
    const float scale = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
    const float x = (vp.width / 2.0f + (at.x + offset.x - cam.x) * pixelsPerUnit) / scale;
    const float y = (vp.height / 2.0f + (at.y + offset.y - cam.y) * pixelsPerUnit) / scale;
    engine::RectTransform& r = *backgroundslider->rect();
    const engine::Vec2 size = r.offsetMax - r.offsetMin;
    r.anchorMin = r.anchorMax = {0, 0};
    r.offsetMin = {x - size.x / 2, y - size.y / 2};
    r.offsetMax = {x + size.x / 2, y + size.y / 2};
}

MARUBEL_COMPONENT(arabar);
