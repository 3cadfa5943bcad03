#include "kitchen/ara_cook_script.h"

#include "engine/registry.h"

AraCookScript::Pictures AraCookScript::picturesFor(const std::string& costume) {
    if (costume == "costume3")
        return {"ara_costume3_idle", "ara_costume3_cook", "ara_costume3_cook", "ara_costume3_idle"};
    if (costume == "costume2")
        return {"ara_costume2_idle", "ara_costume2_cook", "ara_costume2_cook", "ara_costume2_idle"};
    return {"ara_hp_3", "ara_opr_1", "ara_opr_5", "ara_hp_1"};
}

engine::SpriteAnimation* AraCookScript::animation() const {
    return gameObject().get<engine::SpriteAnimation>();
}

void AraCookScript::showPicture(const char* picture) {
    engine::setPicture(gameObject(), picture);
}

void AraCookScript::onCreate() {
    showPicture("ara_opr_1");
    if (auto* a = animation()) a->speed = 0;
    idleLoop();
}

// One idle phase every 2 s; a new loop replaces the old one, so stopping a short cooking
// never leaves two loops running.
void AraCookScript::idleLoop() {
    stopSequence(idle_);
    idle_ = after(kIdlePhaseSeconds, [this] {
        if (isCooking == 1) return;
        const Pictures p = picturesFor(costumename);
        if (auto* a = animation()) {
            a->animation = p.idleAnimation;
            a->speed = isHping == 0 ? 1.0f : 0.0f;
        }
        if (isHping == 1) showPicture(p.still);
        isHping = isHping == 0 ? 1 : 0;
        idleLoop();
    });
}

void AraCookScript::startCooking() {
    isCooking = 1;
    if (auto* a = animation()) {
        a->speed = 1;
        a->animation = picturesFor(costumename).cookingAnimation;
    }
}

void AraCookScript::stopCooking() {
    isCooking = 0;
    if (auto* a = animation()) a->speed = 0;
    showPicture(picturesFor(costumename).afterCooking);
    idleLoop();
}

// The new costume shows at once: its picture, and the animation of what she is doing (which is
// what shows while the figure moves), not only from the next idle phase on.
void AraCookScript::setCostume(std::string name) {
    costumename = name;
    const Pictures p = picturesFor(costumename);
    showPicture(p.afterCooking);
    if (auto* a = animation()) a->animation = isCooking == 1 ? p.cookingAnimation : p.idleAnimation;
}

MARUBEL_COMPONENT(AraCookScript, t.op("startCooking", &AraCookScript::startCooking);
                  t.op("stopCooking", &AraCookScript::stopCooking);
                  t.op("setCostume", &AraCookScript::setCostume););
