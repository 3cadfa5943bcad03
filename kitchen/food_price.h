// The price and satisfaction lookups of the catalogue, on "kitchencanvas": what a customer or
// the courier pays for one portion and what it adds to a customer's satisfaction.
#pragma once

#include <string>

#include "engine/component.h"

class foodprice : public engine::Component {
  public:
    // The whole text is compared, case and blanks included; anything else is worth 0.
    int getPrice(const std::string& name) const;
    int getSatisfactory(const std::string& name) const;
};
