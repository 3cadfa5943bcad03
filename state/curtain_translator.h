// Switches the food names on the kitchen's labels tagged "curtain" to the current language,
// at creation and whenever the café's options panel closes. The labels may hold a name inside
// longer text, so names are replaced wherever they occur.
#pragma once

#include <vector>

#include "engine/component.h"

class PhraseBook;

class curtainTranslator : public engine::Component {
  public:
    void onCreate() override;
    void translate();

  private:
    std::vector<engine::GameObject*> curtains_;
    const PhraseBook* phrases_ = nullptr;  // the "foodNames" table
};
