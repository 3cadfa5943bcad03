/*
 * Swaps the label's whole text for its counterpart in the upgrades table; a text for which
 * swapExact gives nothing stays as it is.
 */
#include "state/lang_changer.h"

#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/phrase_book.h"
#include "state/settings.h"
#include "state/translation.h"

void langChanger::onCreate() {
    // Needed before translate(), which leaves the label alone without a phrase book.
    phrases_ = state::findPhraseBook(*this);
    translate();
}

void langChanger::translate() {
    lang = state::loadSettings(*this, state::kQuietLoad).lang;
    auto* label = gameObject().get<engine::Text>();
    if (!label || !phrases_) return;
    if (auto swapped = state::swapExact(label->text, phrases_->upgrades(), lang))
        label->text = *swapped;
}

MARUBEL_COMPONENT(langChanger, t.op("translate", &langChanger::translate););
