/*
 * Walks the tutorial's Evan out and then hands over to the resumetutorial operations on the main
 * camera.
 */
#include "floor/evan_go_out.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "floor/straight_walk.h"

void evanGoOut::readFields(engine::FieldReader& f) {
    f.field("awal", awal);
    f.field("akhir", akhir);
}

// The points are passed in the opposite order to evanGoIn::goin: akhir is the start here and awal
// the end.
void evanGoOut::goout() {
    tutorialwalk::walkStraight(*this, akhir, awal, 1.0f, [this] { arrive(); });
}

void evanGoOut::arrive() {
    engine::GameObject* camera = named("Main Camera");
    engine::callOperation(camera, "resumetutorial.showHintCustomer");
    engine::callOperation(camera, "resumetutorial.activatetxt8");
    gameObject().setActive(false);
}

MARUBEL_COMPONENT(evanGoOut, t.op("goout", &evanGoOut::goout););
