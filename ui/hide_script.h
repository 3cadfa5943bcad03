// Makes its own object invisible from creation on by scaling it to nothing, so that it keeps
// its place (and its children theirs) in the scene.
#pragma once

#include "engine/component.h"

class HideScript : public engine::Component {
  public:
    void onCreate() override;
};
