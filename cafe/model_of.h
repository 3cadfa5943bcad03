// How a component reaches the café model: by its type, through the component's scene, never by
// an object's name.
#pragma once

#include "cafe/model.h"
#include "engine/component.h"
#include "engine/scene.h"

namespace cafe {

inline Model& modelOf(const engine::Component& component) {
    return component.scene().shared<Model>();
}

}  // namespace cafe
