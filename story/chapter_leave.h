// The dialog that asks before a chapter is left early: "Leave this chapter? You can read it
// again from the story page." Its "Leave" button goes back to the café the player's way; its
// "Keep reading" button (which the back key presses) closes it.
#pragma once

#include "engine/component.h"

class ConversationPlayer;

class ChapterLeave : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    void open();
    void stay();
    void leave();
    bool isOpen() const { return gameObject().activeSelf(); }

    ConversationPlayer* player = nullptr;
};
