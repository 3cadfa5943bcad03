// The card that opens a chapter: the story's portrait, "Chapter N" in the player's language
// and the chapter's title, over the chat. It lifts by itself after `seconds`, or at a tap;
// the chat's first bubble waits under it.
#pragma once

#include <string>

#include "engine/component.h"

class ChapterInfo;

class TitleCard : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    void open(const ChapterInfo& chapter, int lang);
    void close();
    bool isOpen() const { return open_; }

    engine::GameObject* portrait = nullptr;  // an Image
    engine::GameObject* number = nullptr;    // a Text: "Chapter 3"
    engine::GameObject* title = nullptr;     // a Text
    // "{n}" stands for the chapter's number; empty words leave the number out (an
    // introduction is no numbered chapter).
    std::string numberEnglish = "Chapter {n}", numberIndonesian = "Bab {n}";
    float seconds = 2.5f;
    float fadeSeconds = 0.3f;

  private:
    void setAlpha(float a);
    bool open_ = false;
    float shownFor_ = 0;
    float alpha_ = 1;
};
