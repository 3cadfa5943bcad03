#include "story/chat_bubble.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/game.h"
#include "engine/layout.h"
#include "engine/registry.h"
#include "engine/widgets.h"

namespace {

// The label wraps a little narrower when measured than when drawn, so a window that draws at
// another pixel size (rounded glyph widths) never needs a line more than was measured.
constexpr float kWrapSlack = 0.97f;
// Room above and below the measured lines, canvas units.
constexpr float kHeightSlack = 6;

}  // namespace

void ChatBubble::readFields(engine::FieldReader& f) {
    f.object("text", text);
    f.field("backdrop", backdrop);
    f.field("minHeight", minHeight);
    f.field("maxLines", maxLines);
}

float ChatBubble::canvasUnit() const {
    for (const engine::GameObject* o = &gameObject(); o; o = o->parent())
        if (const auto* c = o->get<engine::Canvas>())
            return c->scaleFactor > 0 ? c->scaleFactor : 1;
    return 1;
}

const ChatBubble::Measured& ChatBubble::measure() {
    const engine::Text* label = text ? text->get<engine::Text>() : nullptr;
    const float unit = canvasUnit();
    const std::string words = label ? label->text : "";
    if (measured_.unit == unit && measured_.text == words) return measured_;
    measured_ = {};
    measured_.unit = unit;
    measured_.text = words;
    if (!label || words.empty()) return measured_;
    const auto box = engine::canvasRect(*text, game().viewport());
    measured_.wrapWidth = box ? box->w : 0;
    const int pixels = static_cast<int>(std::lround(label->fontSize * unit));
    const int wrap = static_cast<int>(measured_.wrapWidth * unit * kWrapSlack);
    const engine::TextSize size = services().text.measure(words, pixels, label->wrap ? wrap : 0);
    measured_.textHeight = static_cast<float>(size.height) / unit;
    measured_.textWidth = static_cast<float>(size.width) / unit;
    measured_.lineHeight = static_cast<float>(size.lineHeight) / unit;
    return measured_;
}

float ChatBubble::height() {
    const Measured& m = measure();
    if (m.text.empty()) return minHeight;
    const auto vp = game().viewport();
    const auto own = engine::canvasRect(gameObject(), vp);
    const auto box = engine::canvasRect(*text, vp);
    // Whatever surrounds the label (padding, the name line) stays as the scene set it.
    const float around = own && box ? own->h - box->h : 0;
    return std::max(minHeight, std::ceil(m.textHeight + around + kHeightSlack));
}

ChatBubble::Fit ChatBubble::fit() {
    const Measured& m = measure();
    Fit f;
    f.maxLines = maxLines;
    f.wrapWidth = m.wrapWidth;
    f.width = m.textWidth;
    if (m.text.empty() || m.lineHeight <= 0) return f;
    f.lines = static_cast<int>(std::lround(m.textHeight / m.lineHeight));
    f.fits = f.lines <= maxLines && m.textWidth <= m.wrapWidth;
    return f;
}

MARUBEL_COMPONENT(ChatBubble);
