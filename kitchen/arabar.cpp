/*
 * Copies the production bar's value into a slider of its own and keeps that slider's frame placed
 * over a world object. readFields connects the slider, frame and anchor from the scene; follow()
 * then runs on creation and on every update, so no state is carried from one frame to the next.
 */
#include "kitchen/arabar.h"

#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/fill_bar.h"
#include "ui/world_anchor.h"

void arabar::readFields(engine::FieldReader& f) {
    engine::GameObject* s = nullptr;
    f.object("slider", s);
    // The field refers to an object, and the slider is the widget found on it; with no object,
    // `slider` keeps its null default.
    if (s) slider = s->get<engine::Slider>();
    f.object("backgroundslider", backgroundslider);
    f.object("anchor", anchor);
    f.field("offset", offset);
}

// The bar is looked up by name on each call. When it or its FillBar is absent the value is 0,
// which also hides the frame.
void arabar::follow() {
    engine::GameObject* bar = named("sliderkitchen");
    const FillBar* production = bar ? bar->get<FillBar>() : nullptr;
    currentValue = production ? production->CurrentValue() : 0;
    if (slider) slider->setValue(currentValue);
    if (backgroundslider) backgroundslider->setActive(currentValue != 0);
    placeOverAnchor();
}

// The bar floats over the figure, `offset` world units from it.
void arabar::placeOverAnchor() {
    if (!anchor || !backgroundslider || !backgroundslider->rect()) return;
    // The offset moves only x and y: an anchor at (1, 2, 5) with offset (0, 0.5) gives (1, 2.5,
    // 5).
    const engine::Vec3 at = anchor->position();
    ui::centreOverWorldPoint(*this, gameObject(), *backgroundslider->rect(),
                             {at.x + offset.x, at.y + offset.y, at.z});
}

MARUBEL_COMPONENT(arabar);
