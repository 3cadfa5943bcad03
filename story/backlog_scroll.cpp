#include "story/backlog_scroll.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "story/conversation_player.h"

void BacklogScroll::readFields(engine::FieldReader& f) {
    f.component("player", player);
    f.field("margin", margin);
}

float BacklogScroll::unitPixels() const {
    const auto* canvas = gameObject().get<engine::Canvas>();
    return canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
}

// How far back the log goes: the stack's height beyond what fits in the reading area above the
// panel's rest.
float BacklogScroll::range() const {
    engine::GameObject* panel = player ? player->panel() : nullptr;
    if (!panel || !panel->rect() || !panel->parent()) return 0;
    const auto area = engine::canvasRect(*panel->parent(), game().viewport());
    if (!area) return 0;
    const engine::RectTransform& r = *panel->rect();
    const float stack = r.offsetMax.y - r.offsetMin.y;
    const float rest = r.offsetMin.y + scroll_;
    return std::max(0.0f, stack - (area->h - margin - rest));
}

void BacklogScroll::scrollBy(float units) {
    scroll_ = std::clamp(scroll_ + units, 0.0f, range());
}

void BacklogScroll::toNewest() {
    scroll_ = 0;
}

// A drag down (device y grows) pulls older bubbles down into view; the wheel turned towards
// the end of the list goes back to newer ones.
void BacklogScroll::onUpdate() {
    const engine::Input& in = input();
    if (!player || !player->reading()) {
        dragging_ = false;
        return;
    }
    const float unit = unitPixels();
    // A release and a new press may come in one frame; the press is the later.
    if (in.pointerPressed()) {
        dragging_ = true;
        lastY_ = in.pointerPosition().y;
    } else if (dragging_ && in.pointerHeld()) {
        scrollBy((in.pointerPosition().y - lastY_) / unit);
        lastY_ = in.pointerPosition().y;
    } else {
        dragging_ = false;
    }
    if (in.wheel() != 0) scrollBy(-in.wheel() / unit);
}

MARUBEL_COMPONENT(BacklogScroll, t.op("scrollBy", &BacklogScroll::scrollBy););
