// Auto-play of a conversation: while it is on, the next bubble comes by itself once the newest
// has been on screen long enough to read: `base` seconds and `perCharacter` more for each
// character of its text (`picture` seconds for a picture). It waits while the player scrolls
// the back-log or a card or dialog covers the chat, and stops at the end. The toggle's icon
// shows whether it is on; the choice is kept for the next chapter.
#pragma once

#include <string>

#include "engine/component.h"

class ConversationPlayer;

class AutoPlay : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    void toggle();
    bool on() const { return on_; }
    // Seconds the bubble stays before the next one comes.
    float readingSeconds(const engine::GameObject& bubble) const;

    ConversationPlayer* player = nullptr;
    engine::GameObject* icon = nullptr;  // an Image showing onPicture or offPicture
    std::string onPicture = "chat_auto_on", offPicture = "chat_auto_off";
    float base = 1.4f, perCharacter = 0.045f, picture = 3.5f;

  private:
    void show();
    bool on_ = false;
    float waited_ = 0;
    const engine::GameObject* waitingOn_ = nullptr;
};
