// Writes "no story" into the two description labels of a story page without chapters yet, in
// the language of the settings.
#pragma once

#include "engine/component.h"

class langChanger2 : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    engine::GameObject* textdesc_1 = nullptr;
    engine::GameObject* textdesc_2 = nullptr;
    int lang = 1;
};
