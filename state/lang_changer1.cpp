/*
 * Exchanges the label's whole text through the characters table, and keeps the text when swapExact
 * returns nothing.
 */
#include "state/lang_changer1.h"

#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/phrase_book.h"
#include "state/settings.h"
#include "state/translation.h"

void LangChanger1::onCreate() {
    phrases_ = state::findPhraseBook(*this);
    translatecharacter();
}

void LangChanger1::translatecharacter() {
    log().line("TRANSLATE CHARACTER");
    // Read from the record, not from the menu controller, so the settings must be saved first.
    // `lang` is updated even when there is no label to change.
    lang = state::loadSettings(*this, state::kQuietLoad).lang;
    auto* label = gameObject().get<engine::Text>();
    if (!label || !phrases_) return;
    if (auto swapped = state::swapExact(label->text, phrases_->characters(), lang))
        label->text = *swapped;
}

MARUBEL_COMPONENT(LangChanger1, t.op("translatecharacter", &LangChanger1::translatecharacter););
