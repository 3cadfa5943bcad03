// The café's panel switcher: a button names a panel, which comes to the front while every
// other panel of the switcher goes behind.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

class CanvasManager : public engine::Component {
  public:
    void onCreate() override;
    // Shows the switcher's panel named `what` and hides the others; a name outside the list
    // hides them all.
    void selectCanvas(std::string what);

    std::vector<engine::GameObject*> canvasObject;  // every "canvas1" panel of the scene
    std::vector<std::string> ifCanvas;              // the names the switcher handles
    std::vector<engine::GameObject*> ifCanvas1;     // the panels of those names
};
