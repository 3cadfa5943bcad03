/*
 * Registers the empty component type with the engine, nothing more.
 */
#include "ui/dotsave.h"

#include "engine/registry.h"

MARUBEL_COMPONENT(dotsave);
