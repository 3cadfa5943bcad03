// A story character's page in the café: ten chapter entries (nine chapters and the epilogue)
// with their titles in the current language. Entry k (1 to 10) opens once the character's
// chapter counter reaches k + 1, within the frame it gets there, and never shuts again; a tap on
// an open entry plays that chapter in the conversation scene. The eight characters' pages differ
// only in the values of `Character` (see canvas_pages.h); the titles are scene data.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

class StoryPage : public engine::Component {
  public:
    struct Character {
        int row;             // the character's roster row
        const char* prefix;  // chapter entries are prefix + "_satisfaction_" + 1 to 10
        const char* key;     // the chapter key, "momo_w_f": scenes momo_w_fConvEN / ID
    };
    static constexpr int kChapters = 10;

    explicit StoryPage(Character character) : character_(character) {}
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    void initializegameobject();
    void translatechapter();
    // A chapter button: `story` is the entry number + 1, 2 to 11.
    void AccessStory(int story);

    engine::GameObject* mainCamera = nullptr;
    std::vector<engine::GameObject*> unlockable;  // the ten entries, in number order
    std::vector<std::string> titlesEnglish, titlesIndonesian;

  private:
    int chapterCounter() const;
    static engine::GameObject* lockOf(engine::GameObject* entry);
    Character character_;
};
