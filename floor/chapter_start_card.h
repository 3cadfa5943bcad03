// The card a chapter balloon opens in the café: the guest's portrait, "Chapter N" and the
// chapter's title in the player's language, and two buttons. "Read now" starts the chapter
// (only then does the chapter counter move); "Later" closes the card and the balloon waits.
// The titles are the guests' story pages' own.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

class CharacterScript;

class ChapterStartCard : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    // Opens the card for the guest `guest` (0 Evan ... 7 Alan) at `seat`, whose next chapter is
    // `chapter` (1 to 10).
    void offer(CharacterScript& floor, int seat, int guest, const std::string& prefix, int chapter);
    void readNow();
    void later();
    bool isOpen() const;

    engine::GameObject* portrait = nullptr;  // an Image
    engine::GameObject* number = nullptr;    // a Text: "Chapter 3"
    engine::GameObject* title = nullptr;     // a Text
    std::vector<engine::GameObject*> pages;  // the eight story pages, Evan to Alan
    std::string numberEnglish = "Chapter {n}", numberIndonesian = "Bab {n}";

  private:
    void close();
    CharacterScript* floor_ = nullptr;
    int seat_ = -1;
};
