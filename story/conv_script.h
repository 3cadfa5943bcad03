// Plays a story chapter in a chapter scene (key + "Conv" + "EN"/"ID"). The chapter comes from
// the preference keys "convochar" (whose name holds the character's tag) and "convostory"
// (chapter number + 1); set-up writes the flags the chapter earns: "gallery" for a guest's
// chapter 8 and for Ara's chapters, "ara" for a guest's epilogue. The exit asks the advertising
// component on "Main Camera" for the interstitial, which comes back through
// `backtomaingame()`; without that component the café returns at once. A key that names no
// story shows no chapter, only the exit.
#pragma once

#include <string>
#include <vector>

#include "story/conversation_player.h"

class ConvScript : public ConversationPlayer {
  public:
    void exitScene() override;
    void backtomaingame();
    bool offersLeaving() const override { return true; }
    // Straight back to the café, without the advert the end brings.
    void leaveEarly() override;

    const std::string& chapterTag() const { return tag_; }

  protected:
    engine::GameObject* chooseChapter() override;

  private:
    void findTag();
    void hideEveryChapter();
    std::string convname;
    int convlist = 0;
    std::vector<engine::GameObject*> canvases;
    std::vector<engine::GameObject*> convObject;
    int pointer = 0;
    std::string tag_;
};
