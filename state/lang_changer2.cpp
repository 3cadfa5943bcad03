/*
 * Writes the phrase "no_story" into two labels once, at creation; no operation is registered to
 * repeat it later.
 */
#include "state/lang_changer2.h"

#include <string>

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/phrase_book.h"
#include "state/settings.h"

void langChanger2::readFields(engine::FieldReader& f) {
    f.object("textdesc_1", textdesc_1);
    f.object("textdesc_2", textdesc_2);
}

void langChanger2::onCreate() {
    lang = state::loadSettings(*this, state::kQuietLoad).lang;
    const std::string text = state::word(state::findPhraseBook(*this), "no_story", lang);
    // Either field may be empty or lack a text label; the other one is still written.
    for (engine::GameObject* o : {textdesc_1, textdesc_2})
        if (auto* label = o ? o->get<engine::Text>() : nullptr) label->text = text;
}

MARUBEL_COMPONENT(langChanger2);
