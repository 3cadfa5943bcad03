// The small test scenes of tests/data/floor: each puts a few café-floor components on their own.
#pragma once

#include "engine/scene.h"
#include "headless/host.h"

namespace floortest {

inline headless::HostOptions options() {
    headless::HostOptions o;
    o.resourceDir = std::string(MARUBEL_TEST_DATA) + "/floor";
    return o;
}

}  // namespace floortest
