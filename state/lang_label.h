// A fixed label of a café panel that exists in both languages: the scene gives the English and
// the Indonesian words, and the label shows the ones of the current language at creation and
// whenever its panel asks it to (`translate`), for example when the panel opens, and whenever the
// language changes while its scene runs.
#pragma once

#include <string>

#include "engine/component.h"
#include "state/label_words.h"

class LangLabel : public engine::Component, public state::Retranslatable {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override { translate(); }
    void retranslate() override { translate(); }
    void translate();
    void show(int lang);
    // Every label in the subtree of `root`, shown or hidden, in the language `reader` loads.
    static void translateAll(const engine::Component& reader, engine::GameObject& root);

    std::string english;
    std::string indonesian;
};
