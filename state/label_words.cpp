/*
 * Sets a label to its English or Indonesian words by the saved language, and refreshes all
 * components of a scene that implement Retranslatable.
 */
#include "state/label_words.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/settings.h"

namespace state {

void retranslateAll(const engine::Scene& scene) {
    for (engine::Component* c : scene.components())
        if (auto* r = dynamic_cast<Retranslatable*>(c)) r->retranslate();
}

}  // namespace state

void LabelWords::readFields(engine::FieldReader& f) {
    engine::GameObject* target = nullptr;
    f.object("label", target);
    if (!target) target = &gameObject();
    label = target->get<engine::Text>();
    // Reported while the fields are read, because retranslate() uses `label` without checking it.
    if (!label) f.fail("label", "the object has no text label");
    f.field("en", english);
    f.field("id", indonesian);
}

void LabelWords::retranslate() {
    // The language comes from the settings record, so a new choice must be saved before this runs.
    const int lang = state::loadSettings(*this, state::kQuietLoad).lang;
    label->text = lang == state::kEnglish ? english : indonesian;
}

MARUBEL_COMPONENT(LabelWords, t.op("retranslate", &LabelWords::retranslate););
