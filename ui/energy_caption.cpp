/*
 * Splits the source label's text at a fixed marker on each update and writes the two halves to
 * separate labels.
 */
#include "ui/energy_caption.h"

#include "engine/fields.h"
#include "engine/registry.h"

void EnergyCaption::readFields(engine::FieldReader& f) {
    f.component("source", source);
    f.component("units", units);
    f.component("wait", wait);
    f.component("word", word);
}

void EnergyCaption::onUpdate() {
    if (!source || !units || !wait) return;
    static constexpr std::string_view kSplit = "Next: ";
    const std::string& caption = source->text;
    const std::size_t at = caption.find(kSplit);
    // Without the marker the whole caption counts as units, and the wait is cleared so that no old
    // one lingers.
    if (at == std::string::npos) {
        units->text = caption;
        wait->text.clear();
        return;
    }
    units->text = caption.substr(0, at);
    // Without a word label "Next" is used: "7/10Next: 42s" becomes "7/10" and "Next 42s".
    const std::string_view next = word ? std::string_view(word->text) : kSplit.substr(0, 4);
    wait->text = std::string(next) + " " + caption.substr(at + kSplit.size());
}

MARUBEL_COMPONENT(EnergyCaption);
