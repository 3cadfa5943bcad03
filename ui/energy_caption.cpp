#include "ui/energy_caption.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "state/settings.h"

void EnergyCaption::readFields(engine::FieldReader& f) {
    f.component("source", source);
    f.component("units", units);
    f.component("wait", wait);
    f.field("nextEnglish", nextEnglish);
    f.field("nextIndonesian", nextIndonesian);
}

void EnergyCaption::retranslate() {
    const int lang = state::loadSettings(*this, state::kQuietLoad).lang;
    nextWord = lang == state::kEnglish ? nextEnglish : nextIndonesian;
}

void EnergyCaption::onUpdate() {
    if (!source || !units || !wait) return;
    static constexpr std::string_view kSplit = "Next: ";
    const std::string& caption = source->text;
    const std::size_t at = caption.find(kSplit);
    if (at == std::string::npos) {
        units->text = caption;
        wait->text.clear();
        return;
    }
    units->text = caption.substr(0, at);
    wait->text = nextWord + " " + caption.substr(at + kSplit.size());
}

MARUBEL_COMPONENT(EnergyCaption);
