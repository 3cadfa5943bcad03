// Shows, every frame, the text of another label (the premium balance inside the shop's pages,
// over the dimmed HUD).
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class TextMirror : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;

    engine::Text* source = nullptr;
};
