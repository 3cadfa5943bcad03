// Stacks the shown bubbles of a conversation panel from its bottom edge upwards, the last one
// lowest, each as tall as it asks (a chat bubble) or as the scene made it; and keeps the panel
// as tall as its stack, so that moving the panel's bottom edge moves the whole conversation.
#pragma once

#include "engine/component.h"

class BubbleStack : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override { arrange(); }
    void onUpdate() override { arrange(); }
    void arrange();

    float spacing = 24;  // between two bubbles
    float padding = 0;   // below the lowest
};
