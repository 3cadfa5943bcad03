/*
 * Gathers the tagged objects and the phrase table once, then rewrites the label texts in place on
 * request.
 */
#include "state/curtain_translator.h"

#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/phrase_book.h"
#include "state/settings.h"
#include "state/translation.h"

// Both lookups must precede translate, which returns early while phrases_ is null.
void curtainTranslator::onCreate() {
    curtains_ = findWithTag("curtain");
    phrases_ = state::findPhraseBook(*this);
    translate();
}

// Loads the settings anew each time, so a language saved since creation takes effect.
void curtainTranslator::translate() {
    if (!phrases_) return;
    const int lang = state::loadSettings(*this, state::kQuietLoad).lang;
    for (engine::GameObject* o : curtains_)
        if (auto* label = o->get<engine::Text>())
            label->text = state::replaceAll(label->text, phrases_->foodNames(), lang);
}

MARUBEL_COMPONENT(curtainTranslator, t.op("translate", &curtainTranslator::translate););
