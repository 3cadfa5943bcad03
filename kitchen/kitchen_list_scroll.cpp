#include "kitchen/kitchen_list_scroll.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/registry.h"
#include "engine/scene.h"

void KitchenListScroll::onCreate() {
    view_ = gameObject().get<engine::ScrollView>();
}

float KitchenListScroll::maxScroll() const {
    if (!view_ || !view_->content) return 0;
    const engine::Viewport vp = game().viewport();
    auto outer = engine::canvasRect(gameObject(), vp);
    auto inner = engine::canvasRect(*view_->content, vp);
    if (!outer || !inner) return 0;
    return std::max(0.0f, inner->h - outer->h);
}

void KitchenListScroll::clamp() {
    if (!view_ || !view_->content) return;
    engine::Vec3 p = view_->content->localPosition();
    // Within [0, maxScroll()]; the common unscrolled list (at 0) skips measuring, which it
    // would otherwise do every frame.
    if (p.y < 0)
        p.y = 0;
    else if (p.y > 0)
        p.y = std::min(p.y, maxScroll());
    view_->content->setLocalPosition(p);
}

// The press started on the list: the front-most tap area under the finger belongs to the
// list's view or to something inside it.
bool KitchenListScroll::pressedInside() const {
    const engine::ScreenFrame frame = engine::layoutScene(scene(), game().viewport());
    const engine::Vec2 at = input().pointerPosition();
    for (const engine::TapArea& area : frame.taps) {
        if (!area.contains(at)) continue;
        for (const engine::GameObject* o = area.object; o; o = o->parent())
            if (o == &gameObject()) return true;
        return false;
    }
    return false;
}

float KitchenListScroll::devicePixelsPerUnit() const {
    const engine::Viewport vp = game().viewport();
    auto r = engine::canvasRect(gameObject(), vp);
    const engine::ScreenFrame frame = engine::layoutScene(scene(), vp);
    for (const engine::TapArea& area : frame.taps)
        if (area.object == &gameObject() && r && r->h > 0) return area.rect.h / r->h;
    return 1;
}

void KitchenListScroll::onUpdate() {
    if (input().pointerPressed() && pressedInside()) {
        dragFrom_ = input().pointerPosition();
        dragScale_ = devicePixelsPerUnit();
    }
    if (dragFrom_ && input().pointerHeld() && view_) {
        const engine::Vec2 now = input().pointerPosition();
        // Device y grows downwards, canvas y upwards: a finger moving up lifts the list.
        view_->scrollBy((dragFrom_->y - now.y) / dragScale_);
        dragFrom_ = now;
    }
    if (!input().pointerHeld()) dragFrom_.reset();
    if (input().wheel() != 0 && view_ && pressedInside())
        view_->scrollBy(input().wheel() / devicePixelsPerUnit());
    clamp();
}

MARUBEL_COMPONENT(KitchenListScroll);
