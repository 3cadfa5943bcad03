// The two introductions, played by language alone: Ara's ("araIntroduced": "chat_ara_1" in
// English, "chat_ara_0" in Indonesian) and Evan's ("evanIntro": "chat_evan_1_en" or
// "chat_evan_1_id"). Neither asks for an advert nor writes a flag; the exit leads to
// "tutorial".
#pragma once

#include "story/conversation_player.h"

class IntroPlayer : public ConversationPlayer {
  public:
    void exitScene() override;

  protected:
    IntroPlayer(const char* english, const char* indonesian)
        : english_(english), indonesian_(indonesian) {}
    engine::GameObject* chooseChapter() override;

  private:
    const char* english_;
    const char* indonesian_;
};

class ConvIntro : public IntroPlayer {
  public:
    ConvIntro() : IntroPlayer("chat_ara_1", "chat_ara_0") {}
};

class ConvIntro1 : public IntroPlayer {
  public:
    ConvIntro1() : IntroPlayer("chat_evan_1_en", "chat_evan_1_id") {}
};
