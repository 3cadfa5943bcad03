// The device's back key closes the front-most open panel first, as phones do. A panel that the
// key closes carries `BackCloses`, naming the button the key presses for it (its close, No or
// Stay button): the press runs that button's bindings as a tap would, sound and all. Without a
// button, the panel only holds the key while it is in front (a loading picture), so nothing
// behind it closes.
#pragma once

#include "engine/component.h"

namespace engine {

class Scene;

class BackCloses : public Component {
  public:
    void readFields(FieldReader& f) override;
    GameObject* button = nullptr;
};

// Gives the back key to the front-most panel that carries `BackCloses` and is drawn (active,
// off the hidden layer, no zero scale above it), in drawing order: layer, then order, then
// scene order. Returns false when no such panel is shown, so the caller may ask to leave.
bool pressBackOnFrontPanel(const Scene& scene);

}  // namespace engine
