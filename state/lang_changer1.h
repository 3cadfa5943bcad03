// Switches its own label between the English and Indonesian customer descriptions, at creation
// and whenever the café's options panel closes.
#pragma once

#include "engine/component.h"

class PhraseBook;

class LangChanger1 : public engine::Component {
  public:
    void onCreate() override;
    void translatecharacter();
    int lang = 1;

  private:
    const PhraseBook* phrases_ = nullptr;  // the "characters" table
};
