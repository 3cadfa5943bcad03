// A label of a conversation scene in the player's language: at creation it takes the English
// or the Indonesian words the scene gives it, by the language setting.
#pragma once

#include <string>

#include "engine/component.h"

class ChatWords : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    std::string english;
    std::string indonesian;
};
