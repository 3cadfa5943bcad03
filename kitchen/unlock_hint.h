// What opens a locked food, on its entry's lock plate in the kitchen: the other food and the
// level it must reach ("Espresso Lv 3"), the shop for a recipe, or the bread glass. Built from
// the catalogue and the phrase book's names in the player's language; it follows a language
// switch. A food the café starts with has nothing to say.
#pragma once

#include <string>

#include "engine/component.h"
#include "state/label_words.h"

class PhraseBook;

class UnlockHint : public engine::Component, public state::Retranslatable {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void retranslate() override;

    std::string food;  // the locked food's identifier

  private:
    const PhraseBook* phrases_ = nullptr;
};
