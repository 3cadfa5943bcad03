// The timed chats of the conversation prototype. `ConvScene1` shows nine bubbles one every 2 s,
// each new one pushing the older ones up a unit; `ScriptBubble` is the speaker a tap on which
// opens a chat of ten lines that climb in a zigzag and closes itself after the last; and
// `ScriptChatBG` hides a chat background.
#pragma once

#include <vector>

#include "engine/component.h"

class ConvScene1 : public engine::Component {
  public:
    static constexpr int kBubbles = 9;
    static constexpr double kEverySeconds = 2;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    std::vector<engine::GameObject*> bubbles;  // conv1 ... conv9
    int shownCount = 0;

  private:
    void tick();
};

class ScriptBubble : public engine::Component {
  public:
    static constexpr int kTexts = 10;
    static constexpr double kEverySeconds = 2;
    static constexpr float kSideStep = 2;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void tap();

    std::vector<engine::GameObject*> texts;  // convtext1 ... convtext10
    int shownCount = 0;

  private:
    void tick();
    bool running_ = false;
};

class ScriptChatBG : public engine::Component {
  public:
    void onCreate() override { Hilang(); }
    void Hilang() { gameObject().setLocalScale({0, 0, 0}); }
};
