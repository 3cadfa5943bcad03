// Ara's own story page, beside the guests' pages: her eight chapters, each about one guest.
// A chapter's entry opens once that guest's epilogue has been opened (or once it was read) and
// plays it again at a tap; under the portrait the page says which guest's epilogue opens her
// next chapter. See ara_chapters.h for the order and the record of what was read.
#pragma once

#include <string>
#include <vector>

#include "story/story_page.h"

class AraStoryPage : public StoryPage {
  public:
    AraStoryPage() : StoryPage({-1, "ara", "ara"}, 8) {}
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;
    void translatechapter() override;

    engine::GameObject* hint = nullptr;   // a Text: what opens her next chapter
    std::vector<std::string> guestNames;  // Evan, Momo, Udin, ... in her chapters' order
    // "{n}" her chapter, "{name}" its guest.
    std::string opensAfterEnglish, opensAfterIndonesian, allOpenEnglish, allOpenIndonesian;

  protected:
    bool entryOpen(int entry) const override;

  private:
    void showHint();
    int lang_ = 1;
    int hinted_ = -1;  // the chapter the hint names (0 all open), once written
};
