/*
 * Takes 90 degrees off its object's rotation per call, so turns add up.
 */
#include "ui/rotate_script.h"

#include "engine/registry.h"

void rotatescript::RotateLeft() {
    gameObject().setRotation(gameObject().rotation() - 90.0f);
}

MARUBEL_COMPONENT(rotatescript, t.op("RotateLeft", &rotatescript::RotateLeft););
