// The "tap to continue" cue of a conversation: its first child shows while the player waits for
// a tap, and hides while a bubble slides in and once the chapter has ended.
#pragma once

#include "engine/component.h"

class ConversationPlayer;

class TapCue : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override { onUpdate(); }
    void onUpdate() override;

    ConversationPlayer* player = nullptr;
};
