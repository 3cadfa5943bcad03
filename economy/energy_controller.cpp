/*
 * Moves a slider in fixed steps and rewrites a caption with each step. The slider's own value is
 * the only state kept between calls.
 */
#include "economy/energy_controller.h"

#include "economy/number_text.h"
#include "engine/fields.h"
#include "engine/registry.h"

// The scene fields name objects, so the widget is fetched from each; an unset field leaves its
// pointer null.
void energyController::readFields(engine::FieldReader& f) {
    engine::GameObject* s = nullptr;
    engine::GameObject* t = nullptr;
    f.object("slider", s);
    f.object("text", t);
    if (s) slider = s->get<engine::Slider>();
    if (t) text = t->get<engine::Text>();
}

void energyController::onCreate() {
    // A slider wired in the scene wins over one on this object.
    if (!slider) slider = gameObject().get<engine::Slider>();
    if (slider) slider->setValue(1);
}

void energyController::decreseValue() {
    if (slider) slider->setValue(slider->value() - 0.2f);
    if (text) text->text = "3/5";
}

void energyController::increaseValue() {
    if (!slider) return;
    slider->setValue(slider->value() + 0.1f);
    if (text) text->text = economy::plainNumber(slider->value() * 10) + "/5";
}

MARUBEL_COMPONENT(energyController, t.op("decreseValue", &energyController::decreseValue);
                  t.op("increaseValue", &energyController::increaseValue););
