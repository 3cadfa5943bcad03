/*
 * Registers the test components and Probe's operations for use by scenes.
 */
#include "tests/engine/test_components.h"

#include "engine/registry.h"

namespace enginetest {

MARUBEL_COMPONENT(Probe, t.op("hit", &Probe::hit); t.op("switchScene", &Probe::switchScene););
MARUBEL_COMPONENT(Ticker);

}  // namespace enginetest
