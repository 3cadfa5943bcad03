/*
 * Picks one of two texts once, at creation, so a later change of language does not reach a label
 * already made; any language but English gives the Indonesian words.
 */
#include "story/chat_words.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/settings.h"

void ChatWords::readFields(engine::FieldReader& f) {
    f.field("english", english);
    f.field("indonesian", indonesian);
}

void ChatWords::onCreate() {
    const bool isEnglish = state::loadSettings(*this, state::kQuietLoad).lang == state::kEnglish;
    if (auto* label = gameObject().get<engine::Text>())
        label->text = isEnglish ? english : indonesian;
}

MARUBEL_COMPONENT(ChatWords);
