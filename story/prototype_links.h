// The prototype scenes' ways out: the back key leads to the menu at once, and a link button
// opens another scene at once (the conversation prototype links to the serving one).
#pragma once

#include <string>

#include "engine/component.h"

class PrototypeExit : public engine::Component {
  public:
    void onUpdate() override;
};

class SceneLink : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void open();

    std::string target;
};
