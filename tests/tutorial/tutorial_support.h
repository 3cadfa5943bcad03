#pragma once

// Helpers for playing the real tutorial scene: screens, swipes by finger, what lies where.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "headless/host.h"
#include "state/nrbf/records.h"

namespace tutorialtest {

struct Screen {
    int width, height;
};

inline headless::HostOptions options(Screen s = {1080, 1920}, const std::string& dataDir = "") {
    headless::HostOptions o;
    o.dataDir = dataDir;
    o.clockStart = engine::DateTime::fromCivil(2026, 1, 1, 12, 0, 0);
    o.screenWidth = s.width;
    o.screenHeight = s.height;
    return o;
}

inline void chooseLanguage(headless::Host& host, int lang) {
    const auto bytes = nrbf::encode(
        nrbf::MainSettingSave{.langSetting = lang, .soundSetting = 1, .bgmSetting = 1});
    ASSERT_TRUE(host.saves().write(std::string(nrbf::MainSettingSave::fileName), bytes));
}

// A finger put down, moved in steps of at most `step` device pixels, and lifted, one frame each.
inline void fingerSwipe(headless::Host& host, engine::Vec2 from, engine::Vec2 by, int steps = 4) {
    engine::Input& in = host.game().input();
    in.pointerDown(from);
    host.frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        in.pointerMove({from.x + by.x * t, from.y + by.y * t});
        host.frames(1);
    }
    in.pointerUp({from.x + by.x, from.y + by.y});
    host.frames(1);
}

inline bool shown(headless::Host& host, const std::string& name) {
    engine::GameObject* o = host.object(name);
    return o && o->activeInHierarchy() && o->effectiveLayer() != "Default";
}

inline std::string text(headless::Host& host, const std::string& name) {
    engine::GameObject* o = host.object(name);
    return o && o->get<engine::Text>() ? o->get<engine::Text>()->text : "(none)";
}

inline std::string layerOf(headless::Host& host, const std::string& name) {
    engine::GameObject* o = host.object(name);
    return o ? o->effectiveLayer() : "(missing)";
}

// Where the object is drawn on the screen (its first drawn piece), in device pixels.
inline std::optional<engine::Rect> drawnRect(headless::Host& host, const std::string& name) {
    const auto frame = engine::layoutScene(host.scene(), host.game().viewport());
    for (const auto& item : frame.items)
        if (item.object && item.object->name() == name && item.rect.w > 0) return item.rect;
    return std::nullopt;
}

inline std::optional<engine::Rect> tapRect(headless::Host& host, const std::string& name) {
    const auto frame = engine::layoutScene(host.scene(), host.game().viewport());
    for (const auto& area : frame.taps)
        if (area.object && area.object->name() == name) return area.rect;
    return std::nullopt;
}

// The words of the label are drawn and nothing drawn in front of them covers their middle (a
// panel brought in front of a hint hides it from the player as surely as hiding it would).
inline bool readable(const engine::ScreenFrame& frame, const std::string& label) {
    size_t at = frame.items.size();
    for (size_t i = 0; i < frame.items.size() && at == frame.items.size(); ++i) {
        const engine::DrawItem& item = frame.items[i];
        if (item.kind == engine::DrawItem::Kind::Text && item.object &&
            item.object->name() == label && !item.text.empty() && item.color.a > 0.5f)
            at = i;
    }
    if (at == frame.items.size()) return false;
    const engine::Rect& r = frame.items[at].rect;
    const engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
    for (size_t i = at + 1; i < frame.items.size(); ++i) {
        const engine::DrawItem& item = frame.items[i];
        if (item.kind == engine::DrawItem::Kind::Text || item.rect.w <= 0 || item.color.a < 0.5f)
            continue;
        if (item.rect.contains(middle) && (!item.clip || item.clip->contains(middle))) return false;
    }
    return true;
}

inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The hint box lies whole on the screen and neither it nor its arrow covers the thing the
// player must tap next; that thing can be tapped.
inline void expectHintBeside(headless::Host& host, const std::string& hint,
                             const std::string& target) {
    SCOPED_TRACE(hint + " beside " + target);
    ASSERT_TRUE(shown(host, hint));
    const auto box = drawnRect(host, hint);
    const auto arrow = drawnRect(host, hint + "_arrow");
    const auto aim = tapRect(host, target);
    ASSERT_TRUE(box && aim);
    const engine::Viewport vp = host.game().viewport();
    EXPECT_GE(box->x, 0);
    EXPECT_GE(box->y, 0);
    EXPECT_LE(box->x + box->w, static_cast<float>(vp.width) + 0.5f);
    EXPECT_LE(box->y + box->h, static_cast<float>(vp.height) + 0.5f);
    EXPECT_FALSE(overlap(*box, *aim));
    if (arrow) {
        EXPECT_FALSE(overlap(*arrow, *aim));
    }
    engine::GameObject* o = host.object(target);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(engine::tapPointFor(host.scene(), vp, *o).problem, "");
}

// The hint's arrow points straight at the thing: its middle lies over the thing's drawing (or,
// for a picture drawn at its own size, within `slack` pixels of its centre).
inline void expectArrowAt(headless::Host& host, const std::string& hint, const std::string& thing,
                          float slack = 60) {
    SCOPED_TRACE(hint + " points at " + thing);
    const auto frame = engine::layoutScene(host.scene(), host.game().viewport());
    std::optional<engine::Rect> arrow, aim;
    for (const auto& item : frame.items) {
        if (!item.object) continue;
        if (item.object->name() == hint + "_arrow") arrow = item.rect;
        if (item.object->name() == thing && !aim) aim = item.rect;
    }
    ASSERT_TRUE(arrow) << "no arrow drawn";
    ASSERT_TRUE(aim) << thing << " not drawn";
    const float x = arrow->x + arrow->w / 2;
    if (aim->w > 0) {
        EXPECT_GE(x, aim->x - slack);
        EXPECT_LE(x, aim->x + aim->w + slack);
    } else {
        EXPECT_NEAR(x, aim->x, slack);
    }
}

}  // namespace tutorialtest
