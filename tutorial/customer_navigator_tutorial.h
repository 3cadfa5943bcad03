// The tutorial's customer button and Evan's row on its customer panel. The button works only
// in the second half ("progress" present): it brings the panel in front (or sends it back) and
// moves the hints on to Evan's profile; the row's button opens his profile page, and its close
// button sends it back.
#pragma once

#include "engine/component.h"

class customernavigatortutorial : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void opencanvas();
    void openevancanvas();
    void closeevancanvas();

    engine::GameObject* customercanvas = nullptr;
    engine::GameObject* canvasEvan = nullptr;  // "canvas_evan"
};
