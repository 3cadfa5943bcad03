/*
 * Enters TestShop in the engine's component registry, so that scenes can create it.
 */
#include "tests/kitchen/test_shop.h"

#include "engine/registry.h"

namespace kitchentest {

MARUBEL_COMPONENT(TestShop);

}  // namespace kitchentest
