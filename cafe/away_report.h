// What the café's catch-ups made of the time the game was closed, for the welcome-back card: each
// catch-up adds what it did where it does it (the guests it seated, the foods of the cooking queue
// it finished and the portions they put on the counter, the energy it refilled). One per scene,
// reached with scene().shared<cafe::AwayReport>(); it starts empty with every scene.
#pragma once

#include "engine/services.h"

namespace cafe {

struct AwayReport {
    explicit AwayReport(engine::Services&) {}
    int guestsSeated = 0;
    int foodsFinished = 0;
    int portions = 0;
    int energyRefilled = 0;
};

}  // namespace cafe
