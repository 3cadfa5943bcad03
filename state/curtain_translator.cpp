/*
 * Replaces food names inside the labels tagged "curtain". The labels, the camera and the phrase
 * book are looked up once, at creation, and each translate() starts from the text the labels hold
 * at that moment.
 */
#include "state/curtain_translator.h"

#include "engine/registry.h"
#include "engine/widgets.h"
#include "menu/halaman_manager.h"
#include "state/phrase_book.h"
#include "state/settings.h"
#include "state/translation.h"

void curtainTranslator::onCreate() {
    curtains_ = findWithTag("curtain");
    mainCamera_ = find("Main Camera");
    phrases_ = state::findPhraseBook(*this);
    translate();
}

void curtainTranslator::translate() {
    if (!phrases_) return;
    // The language as the menu controller holds it; a scene without one uses the record.
    auto* manager = mainCamera_ ? mainCamera_->get<HalamanManager>() : nullptr;
    // getLang() reloads the settings into the controller, so a language not yet saved is lost
    // here.
    const int lang =
        manager ? manager->getLang() : state::loadSettings(*this, state::kQuietLoad).lang;
    for (engine::GameObject* o : curtains_)
        if (auto* label = o->get<engine::Text>())
            label->text = state::replaceAll(label->text, phrases_->foodNames(), lang);
}

MARUBEL_COMPONENT(curtainTranslator, t.op("translate", &curtainTranslator::translate););
