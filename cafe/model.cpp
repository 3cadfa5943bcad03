#include "cafe/model.h"

namespace cafe {

Model::Model(engine::Services& services)
    : saves_(services.saves, services.log),
      wallet_(saves_, services.log),
      roster_(saves_, services.log),
      counter_(saves_, services.log),
      queue_(saves_, services.log, counter_) {}

std::vector<std::string> Model::foodsOnOffer() const {
    std::vector<std::string> asked;
    for (const Guest& guest : roster_.guests())
        if (!guest.asking.empty()) asked.push_back(guest.asking);
    return counter_.offered(asked);
}

}  // namespace cafe
