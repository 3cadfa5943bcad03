#include "state/curtain_translator.h"

#include "engine/registry.h"
#include "engine/widgets.h"
#include "menu/halaman_manager.h"
#include "state/settings.h"
#include "state/translation.h"

void curtainTranslator::onCreate() {
    curtains_ = findWithTag("curtain");
    mainCamera_ = find("Main Camera");
    translate();
}

void curtainTranslator::translate() {
    // The language as the menu controller holds it; a scene without one uses the record.
    auto* manager = mainCamera_ ? mainCamera_->get<HalamanManager>() : nullptr;
    const int lang =
        manager ? manager->getLang() : state::loadSettings(*this, state::kQuietLoad).lang;
    for (engine::GameObject* o : curtains_)
        if (auto* label = o->get<engine::Text>())
            label->text = state::replaceAll(label->text, state::foodNamePhrases(), lang);
}

MARUBEL_COMPONENT(curtainTranslator, t.op("translate", &curtainTranslator::translate););
