/*
 * Turns one object into a single line of JSON. Name, path, order and the like are present for
 * every object, while layer, tag and widget keys appear only where they apply, so a reader must
 * test for them. Children are not included.
 */
#include "headless/dump.h"

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/layout.h"
#include "engine/widgets.h"

namespace headless {

using nlohmann::json;

namespace {

json vec(engine::Vec3 v) {
    return json::array({v.x, v.y, v.z});
}

}  // namespace

std::string dumpObject(const engine::GameObject& o, engine::Viewport viewport) {
    json j;
    j["name"] = o.name();
    j["path"] = o.path();
    j["active"] = o.activeInHierarchy();
    if (!o.effectiveLayer().empty()) j["layer"] = o.effectiveLayer();
    j["order"] = o.effectiveOrder();
    // An object with a canvas rectangle reports its centre: x 100 and width 50 give 125. Others
    // report their own position and get no "rect", which tells the two apart.
    if (auto r = engine::canvasRect(o, viewport)) {
        j["position"] = json::array({r->x + r->w / 2, r->y + r->h / 2, 0});
        j["rect"] = json::array({r->x, r->y, r->w, r->h});
    } else {
        j["position"] = vec(o.position());
    }
    j["scale"] = vec(o.localScale());
    if (!o.tag().empty()) j["tag"] = o.tag();
    if (auto* t = o.get<engine::Text>()) j["text"] = t->text;
    if (auto* i = o.get<engine::Image>()) {
        j["picture"] = i->picture;
        j["alpha"] = i->color.a;
    }
    // Shares the key "picture" with the image above, so on an object with both, the sprite's name
    // wins.
    if (auto* s = o.get<engine::Sprite>()) j["picture"] = s->picture;
    if (auto* s = o.get<engine::Slider>()) j["value"] = s->value();
    if (auto* a = o.get<engine::SpriteAnimation>()) {
        j["animation"] = a->animation;
        j["speed"] = a->speed;
    }
    if (auto* c = o.get<engine::Canvas>()) j["scaleFactor"] = c->scaleFactor;
    if (auto* b = o.get<engine::Button>()) {
        const auto& n = b->colors.normal;
        j["normalColor"] = json::array({n.r, n.g, n.b, n.a});
        j["interactable"] = b->interactable;
    }
    json comps = json::array();
    for (const auto& c : o.components())
        comps.push_back(c->typeName());
    j["components"] = comps;
    return j.dump();
}

}  // namespace headless
