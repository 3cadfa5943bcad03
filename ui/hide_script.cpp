/*
 * Scales its object to zero once, when it is created.
 */
#include "ui/hide_script.h"

#include "engine/registry.h"

void HideScript::onCreate() {
    gameObject().setLocalScale({0, 0, 0});
}

MARUBEL_COMPONENT(HideScript);
