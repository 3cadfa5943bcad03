/*
 * Draws the production queue as a row of pictures, and redraws it when its contents differ from
 * the last drawing. Creation and each frame go through refresh(), which compares the model's food
 * list with the copy in shown_; show() takes that copy and updates the widgets.
 */
#include "kitchen/cooking_queue_view.h"

#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"

namespace {
constexpr const char* kNoFood = "plate";  // for a saved food name that no picture has
}  // namespace

void CookingQueueView::readFields(engine::FieldReader& f) {
    f.objects("slots", slots);
    engine::GameObject* label = nullptr;
    f.object("more", label);
    if (label) {
        more = label->get<engine::Text>();
        if (!more) f.fail("more", "the object has no text label");
    }
    f.object("idle", idle);
    f.object("busy", busy);
}

void CookingQueueView::onCreate() {
    refresh();
}

void CookingQueueView::refresh() {
    // An empty queue equals the initially empty shown_, so without drawn_ the first call would
    // leave the widgets as the scene had them.
    const std::vector<std::string>& queue = cafe::modelOf(*this).cookingQueue().foods();
    // The row only changes when a food joins or finishes.
    if (drawn_ && queue == shown_) return;
    show(queue);
}

void CookingQueueView::show(const std::vector<std::string>& queue) {
    shown_ = queue;
    drawn_ = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        const bool used = i < queue.size();
        slots[i]->setActive(used);
        if (used) engine::setPictureFrom(*this, *slots[i], queue[i], kNoFood, "the food queue");
    }
    if (more) {
        // The sizes are unsigned, so the comparison guards the subtraction. With 4 slots, 6 foods
        // give "+2" and 3 foods a blank label.
        const size_t hidden = queue.size() > slots.size() ? queue.size() - slots.size() : 0;
        more->text = hidden > 0 ? std::to_string(hidden) : "";
        if (hidden > 0) more->text.insert(0, 1, '+');
    }
    if (idle) idle->setActive(queue.empty());
    if (busy) busy->setActive(!queue.empty());
}

MARUBEL_COMPONENT(CookingQueueView);
