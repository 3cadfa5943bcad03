// Shows the energy caption ("7/10Next: 42s", kept whole on its own hidden label) as two labels
// beside the bar: the units over the maximum, and the wait for the next unit in the player's
// language. The wait's word ("Next" / "Berikutnya") is scene data, held by a hidden label that
// follows the language.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class EnergyCaption : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;

    engine::Text* source = nullptr;
    engine::Text* units = nullptr;
    engine::Text* wait = nullptr;
    engine::Text* word = nullptr;
};
