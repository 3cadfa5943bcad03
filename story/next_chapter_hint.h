// The way to a story character's next chapter, on its story page (which is also the guest's
// detail view in the customer panel), from the same rules the café applies: the satisfaction
// the chapter needs and how much the guest has, or that it comes with the next visit, and the
// story food that holds the satisfaction back with what opens that food in the kitchen. In the
// player's language; it follows a language switch.
#pragma once

#include <string>

#include "cafe/story_progress.h"
#include "engine/component.h"
#include "state/label_words.h"

class PhraseBook;

class NextChapterHint : public engine::Component, public state::Retranslatable {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;
    void retranslate() override;

    // The words, English and Indonesian, with {n} the chapter, {have} and {need} the
    // satisfaction, {name} the guest, {food} the story food, {prereq} and {level} what opens it.
    struct Words {
        std::string progress, ready, foodAtLevel, foodRecipe, foodBreadGlass, foodFromStart,
            allOpen;
    };
    int row = 0;  // the guest's roster row
    std::string name;
    Words english, indonesian;

  private:
    std::string text(const cafe::NextChapter& next) const;
    int lang_ = 1;
    const PhraseBook* phrases_ = nullptr;
    cafe::NextChapter shown_;
    bool written_ = false;
};
