/*
 * Registers the three hint boxes, each with its own disable method under one name.
 */
#include "tutorial/hint_box.h"

#include "engine/registry.h"

MARUBEL_COMPONENT(tutorialtxt1, t.op("disable", &tutorialtxt1::disable););
MARUBEL_COMPONENT(tutorialtxt2, t.op("disable", &tutorialtxt2::disable););
MARUBEL_COMPONENT(tutorialtxt3, t.op("disable", &tutorialtxt3::disable););
