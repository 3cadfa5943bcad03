// What a chapter object says about its chapter: its number, its title as the story file writes
// it, and the portrait its title card shows. The story expander puts one on every chapter
// object, so the player finds every chapter of a scene, shown or hidden, through it.
#pragma once

#include <string>

#include "engine/component.h"

// The words that name a chapter by its number: `pattern` ("Chapter {n}", "Bab {n}") with the
// number in place of "{n}".
std::string chapterNumberWords(std::string pattern, int number);

class ChapterInfo : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;

    int number = 0;
    std::string title;
    std::string portrait;
};
