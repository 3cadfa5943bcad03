// A make button of the kitchen list. One press makes one cooking of its food: the energy
// charge, the coin charge and the production request, in that order. When the counter has no
// room for the food nothing at all is charged; the production bar then shows the counter-full
// notice instead of cooking.
//
// What a make costs is set per button in the scene; a food's button is only shown while its
// coins and energy allow at least that much (the catalogue's thresholds). The coins go from
// the café model's wallet.
#pragma once

#include <string>

#include "engine/component.h"

class MakeFoodButton : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void make();

    std::string food;  // the food identifier
    int energy = 1;    // energy units charged
    int coins = 0;     // coins charged
};
