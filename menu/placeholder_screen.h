// A stand-in screen for a scene not built yet: its button leads on along the scene map, with
// the click and the loading sequence, so that the whole way from the menu to the café and back
// can be walked.
#pragma once

#include <string>

#include "engine/component.h"

class PlaceholderScreen : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void goNext();

    std::string next;  // the scene the button leads to
};
