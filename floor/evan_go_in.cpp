/*
 * Walks the tutorial's Evan in a straight line from awal to akhir and, through the callback given
 * to walkStraight, swaps him for the seated figure in arrive.
 */
#include "floor/evan_go_in.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "floor/straight_walk.h"

void evanGoIn::readFields(engine::FieldReader& f) {
    f.field("awal", awal);
    f.field("akhir", akhir);
    f.field("sitposition", sitposition);
    f.object("evansit", evansit);
    f.object("ordercanvas", ordercanvas);
    f.object("door", door);
    f.object("txt2", txt2);
    f.object("tchimg", tchimg);
    f.object("menuBlocker", menuBlocker);
}

void evanGoIn::onCreate() {
    if (txt2) txt2->setActive(false);
}

void evanGoIn::goin() {
    tutorialwalk::walkStraight(*this, awal, akhir, 1.0f, [this] { arrive(); });
}

// The walking object hides itself here, and the seated one is moved to sitposition with its
// animation held at speed 0.
void evanGoIn::arrive() {
    if (menuBlocker) menuBlocker->setActive(false);
    if (txt2) txt2->setActive(true);
    if (tchimg) tchimg->setActive(true);
    gameObject().setActive(false);
    if (evansit) {
        evansit->setPosition(sitposition);
        if (auto* anim = evansit->get<engine::SpriteAnimation>()) anim->speed = 0;
    }
}

MARUBEL_COMPONENT(evanGoIn, t.op("goin", &evanGoIn::goin););
