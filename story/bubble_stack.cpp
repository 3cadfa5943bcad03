/*
 * Lays out a panel's active children from the bottom up and sizes the panel to fit, repeating this
 * on every update so changed heights are picked up.
 */
#include "story/bubble_stack.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "story/chat_bubble.h"

void BubbleStack::readFields(engine::FieldReader& f) {
    f.field("spacing", spacing);
    f.field("padding", padding);
}

void BubbleStack::arrange() {
    engine::RectTransform* panel = gameObject().rect();
    if (!panel) return;
    float y = padding;
    const auto& children = gameObject().children();
    // With padding 10, spacing 24 and heights 40 and 60, the last child spans 10 to 50, the one
    // before it 74 to 134, and y ends at 158.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject* bubble = *it;
        engine::RectTransform* r = bubble->rect();
        if (!bubble->activeSelf() || !r) continue;
        auto* chat = bubble->get<ChatBubble>();
        const float h = chat ? chat->height() : r->offsetMax.y - r->offsetMin.y;
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 0};
        r->pivot = {0.5f, 0};
        r->offsetMin = {0, y};
        r->offsetMax = {0, y + h};
        y += h + spacing;
    }
    panel->offsetMax.y = panel->offsetMin.y + y;
}

MARUBEL_COMPONENT(BubbleStack);
