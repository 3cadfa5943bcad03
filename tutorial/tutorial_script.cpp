#include "tutorial/tutorial_script.h"

#include <cmath>

#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"

using engine::Edge;

void TutorialScript::readFields(engine::FieldReader& f) {
    f.object("tutorialpanel", tutorialpanel);
    f.object("closetutorialbutton", closetutorialbutton);
    f.object("tutorialCanvas", tutorialCanvas);
    f.field("detectSwipeOnlyAfterRelease", detectSwipeOnlyAfterRelease);
}

void TutorialScript::onCreate() {
    multiplier = 0;
    locked = 0;
    setInset(0);
    if (closetutorialbutton) closetutorialbutton->setActive(true);
}

void TutorialScript::onUpdate() {
    readTouch();
    if (locked) slide();
}

// A touch's start point is taken when it begins; while it moves (unless only releases count)
// and when it ends, the movement since then is measured, and the measuring point moves on.
// A swipe reported whole (a script's, with no pointer behind it) is measured as one release.
void TutorialScript::readTouch() {
    const engine::Input& in = input();
    const engine::Vec2 at = in.pointerPosition();
    if (in.pointerPressed()) start_ = lastSeen_ = at;
    if (in.pointerReleased()) {
        measureSwipe(at);
    } else if (in.pointerHeld() && !detectSwipeOnlyAfterRelease && !(at == lastSeen_)) {
        measureSwipe(at);
    } else if (!in.pointerPressed() && (in.swipe().x != 0 || in.swipe().y != 0)) {
        start_ = {};
        measureSwipe(in.swipe());
    }
    lastSeen_ = at;
}

void TutorialScript::measureSwipe(engine::Vec2 now) {
    const float dx = now.x - start_.x;
    const float dy = now.y - start_.y;
    if (std::fabs(dy) > SWIPE_THRESHOLD && std::fabs(dy) > std::fabs(dx)) {
        log().line(dy < 0 ? "Swipe up" : "Swipe down");
    } else if (std::fabs(dx) > SWIPE_THRESHOLD && std::fabs(dx) > std::fabs(dy)) {
        swipeBy(dx < 0 ? 1 : -1);  // a finger moving left brings the next page
    }
    start_ = now;
}

void TutorialScript::swipeBy(int pages) {
    const int target = multiplier + pages;
    if (locked || target < 0 || target > kLastPage) return;
    multiplier = target;
    locked = 1;
    if (closetutorialbutton) closetutorialbutton->setActive(false);
}

// The strip's left inset moves 32 units a frame towards the page's place and stops at the
// first value at or beyond it.
void TutorialScript::slide() {
    const float goal = -kPageWidth * static_cast<float>(multiplier);
    const float now = inset();
    const float next = now > goal ? now - kSlideStep : now + kSlideStep;
    setInset(next);
    if ((now > goal && next <= goal) || (now < goal && next >= goal) || now == goal) {
        locked = 0;
        if (closetutorialbutton) closetutorialbutton->setActive(true);
    }
}

float TutorialScript::inset() const {
    return tutorialpanel && tutorialpanel->rect()
               ? tutorialpanel->rect()->insetFromParentEdge(Edge::Left)
               : 0;
}

void TutorialScript::setInset(float value) {
    if (tutorialpanel && tutorialpanel->rect())
        tutorialpanel->rect()->setInsetAndSizeFromParentEdge(Edge::Left, value,
                                                             kPageWidth * (kLastPage + 1));
}

void TutorialScript::closeTutorial() {
    if (tutorialCanvas) tutorialCanvas->setActive(false);
}

MARUBEL_COMPONENT(TutorialScript, t.op("closeTutorial", &TutorialScript::closeTutorial););
