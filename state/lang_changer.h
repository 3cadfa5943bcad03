// Switches its own label between the English and Indonesian names and descriptions of the café
// upgrades, at creation and whenever the café's options panel closes.
#pragma once

#include "engine/component.h"

class PhraseBook;

class langChanger : public engine::Component {
  public:
    void onCreate() override;
    void translate();
    int lang = 1;

  private:
    const PhraseBook* phrases_ = nullptr;  // the "upgrades" table
};
