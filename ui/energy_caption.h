// Shows the energy caption ("7/10Next: 42s", kept whole on its own hidden label) as two labels
// beside the bar: the units over the maximum, and the wait for the next unit in the player's
// language (the scene's words for "next").
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"
#include "state/label_words.h"

class EnergyCaption : public engine::Component, public state::Retranslatable {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override { retranslate(); }
    void onUpdate() override;
    void retranslate() override;

    engine::Text* source = nullptr;
    engine::Text* units = nullptr;
    engine::Text* wait = nullptr;
    std::string nextEnglish, nextIndonesian;
    std::string nextWord;
};
