#include "floor/straight_walk.h"

#include <memory>

namespace tutorialwalk {
namespace {

struct Walk {
    engine::Component* owner;
    engine::GameObject* walker;
    engine::Vec3 a, b;
    float step;
    float t = 0;
    bool arrivedDone = false;
    std::function<void()> arrived;
};

void nextStep(const std::shared_ptr<Walk>& walk) {
    engine::GameObject& walker = *walk->walker;
    if (walk->t > 1) {
        walker.setPosition(walk->b);
        return;
    }
    walk->t += walk->step;
    // The step that passes the end lands on b itself: a + (b - a) is often not exactly b, and
    // the arrival is recognised by exact equality.
    walker.setPosition(walk->t >= 1 ? walk->b : engine::lerp(walk->a, walk->b, walk->t));
    walk->owner->nextFixedStep([walk] {
        if (!walk->arrivedDone && walk->walker->position() == walk->b) {
            walk->arrivedDone = true;
            walk->arrived();
        }
        nextStep(walk);
    });
}

}  // namespace

void walkStraight(engine::Component& owner, engine::Vec3 a, engine::Vec3 b, float speed,
                  std::function<void()> arrived) {
    walkStraight(owner, owner.gameObject(), a, b, speed, std::move(arrived));
}

void walkStraight(engine::Component& owner, engine::GameObject& walker, engine::Vec3 a,
                  engine::Vec3 b, float speed, std::function<void()> arrived) {
    const float distance = (b - a).length();
    // A walk of no length ends with its first step.
    const float step = distance > 0 ? speed / distance * engine::Component::kFixedStepTime : 2.0f;
    nextStep(
        std::make_shared<Walk>(Walk{&owner, &walker, a, b, step, 0, false, std::move(arrived)}));
}

}  // namespace tutorialwalk
