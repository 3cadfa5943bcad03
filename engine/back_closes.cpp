/*
 * Decides which shown panel the back key belongs to and clicks the button that panel names. A
 * press numbers the whole scene afresh, ranks the drawn panels by one key and keeps the highest,
 * so nothing is cached between presses and panels may open, close or move freely.
 */
#include "engine/back_closes.h"

#include <tuple>

#include "engine/fields.h"
#include "engine/layers.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace engine {

namespace {

bool isDrawn(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        const Vec3 s = p->localScale();
        if (!p->activeSelf() || s.x == 0 || s.y == 0) return false;
    }
    return !isHiddenLayer(o.effectiveLayer());
}

// The position of every object in scene order (parents before their children), which is the
// order the layout draws objects of equal layer and order in.
void number(const GameObject& o, std::vector<const GameObject*>& order) {
    order.push_back(&o);
    for (const GameObject* c : o.children())
        number(*c, order);
}

size_t positionOf(const std::vector<const GameObject*>& order, const GameObject* o) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == o) return i;
    return 0;
}

}  // namespace

void BackCloses::readFields(FieldReader& f) {
    f.object("button", button);
    // A named object without a Button is reported here, because a later press would click nothing
    // and still count as handled.
    if (button && !button->get<Button>()) f.fail("button", "the object has no button");
}

bool pressBackOnFrontPanel(const Scene& scene) {
    std::vector<const GameObject*> order;
    for (const GameObject* root : scene.roots())
        number(*root, order);
    const BackCloses* front = nullptr;
    std::tuple<int, int, size_t> frontKey{};
    for (Component* c : scene.components()) {
        auto* panel = dynamic_cast<BackCloses*>(c);
        if (!panel || !isDrawn(panel->gameObject())) continue;
        const GameObject& o = panel->gameObject();
        // Tuples compare from left to right, so layer rank outweighs order and order outweighs
        // scene position: (2, 0, 5) is in front of (1, 9, 80).
        const std::tuple<int, int, size_t> key{layerRank(o.effectiveLayer()), o.effectiveOrder(),
                                               positionOf(order, &o)};
        if (!front || key > frontKey) front = panel, frontKey = key;
    }
    if (!front) return false;
    if (front->button)
        if (auto* b = front->button->get<Button>()) b->click();
    return true;
}

MARUBEL_COMPONENT(BackCloses);

}  // namespace engine
