// A story's page in the café: its chapter entries with their titles in the current language. A
// guest's page has ten (nine chapters and the epilogue): entry k (1 to 10) opens once the
// guest's chapter counter reaches k + 1, within the frame it gets there, and never shuts again;
// a tap on an open entry plays that chapter in the conversation scene. The eight guests' pages
// differ only in the values of `Character` (see canvas_pages.h); Ara's page has her eight
// chapters, opened otherwise (ara_story_page.h). The titles are scene data; they follow a
// language switch.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "state/label_words.h"

class StoryPage : public engine::Component, public state::Retranslatable {
  public:
    struct Character {
        int row;             // the character's roster row (Ara has none: -1)
        const char* prefix;  // chapter entries are prefix + "_satisfaction_" + 1 to 10
        const char* key;     // the chapter key, "momo_w_f": scenes momo_w_fConvEN / ID
    };
    static constexpr int kChapters = 10;

    explicit StoryPage(Character character, int chapters = kChapters)
        : character_(character), chapters_(chapters) {}
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;
    void retranslate() override { translatechapter(); }

    void initializegameobject();
    virtual void translatechapter();
    // A chapter button: `story` is the entry number + 1, 2 to 11.
    void AccessStory(int story);

    engine::GameObject* mainCamera = nullptr;
    std::vector<engine::GameObject*> unlockable;  // the entries, in number order
    std::vector<std::string> titlesEnglish, titlesIndonesian;

  protected:
    // Whether entry `entry` (0-based) is open; a guest's page asks its chapter counter.
    virtual bool entryOpen(int entry) const;
    // The chapter counter of a roster row, from the café's roster.
    int counterOf(int row) const;
    int language() const;

  private:
    static engine::GameObject* lockOf(engine::GameObject* entry);
    Character character_;
    int chapters_;
};
