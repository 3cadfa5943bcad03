// Ara's chapter icon in the café. After a character's epilogue the conversation player leaves
// that character in the preference key "ara"; ten seconds after the café starts the icon shows,
// and its tap plays Ara's own chapter about that character. The key is used up as the chapter
// starts, so the icon offers each waiting chapter once.
#pragma once

#include <string>

#include "engine/component.h"

class catara : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void startConv();

    engine::GameObject* cat = nullptr;  // the icon
    engine::GameObject* mainCamera = nullptr;
    int stories = 0;  // Ara's chapter to play
    std::string a;    // the character read from "ara"

  private:
    void offer();
};
