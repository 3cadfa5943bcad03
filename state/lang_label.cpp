/*
 * Shows one of two fixed texts by language, for a single label or for a whole subtree.
 */
#include "state/lang_label.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/settings.h"

void LangLabel::readFields(engine::FieldReader& f) {
    f.field("english", english);
    f.field("indonesian", indonesian);
}

void LangLabel::translate() {
    show(state::loadSettings(*this, state::kQuietLoad).lang);
}

void LangLabel::show(int lang) {
    if (auto* label = gameObject().get<engine::Text>())
        label->text = lang == state::kEnglish ? english : indonesian;
}

namespace {

// Goes on into the children even where an object has no LangLabel, so labels nested under plain
// objects are reached.
void showAll(engine::GameObject& root, int lang) {
    if (auto* label = root.get<LangLabel>()) label->show(lang);
    for (engine::GameObject* c : root.children())
        showAll(*c, lang);
}

}  // namespace

void LangLabel::translateAll(const engine::Component& reader, engine::GameObject& root) {
    // Loads the settings once and passes the language down, where translate() would load them for
    // each label.
    showAll(root, state::loadSettings(reader, state::kQuietLoad).lang);
}

MARUBEL_COMPONENT(LangLabel, t.op("translate", &LangLabel::translate););
