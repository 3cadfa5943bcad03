#include "cafe/model.h"

namespace cafe {

Model::Model(engine::Services& services)
    : saves_(services.saves, services.log),
      wallet_(saves_, services.log),
      roster_(saves_, services.log) {}

}  // namespace cafe
