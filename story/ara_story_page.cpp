/*
 * Finds which of Ara's chapters are open from the preferences and the guests' chapter counters,
 * and keeps one hint line in step with that. Each update runs showHint after the base page's own
 * work; hinted_ remembers the answer last handled, so the label is rewritten only when the next
 * locked chapter or the language changes.
 */
#include "story/ara_story_page.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/settings.h"
#include "story/ara_chapters.h"
#include "story/chapter_info.h"

void AraStoryPage::readFields(engine::FieldReader& f) {
    StoryPage::readFields(f);
    f.object("hint", hint);
    f.field("guestNames", guestNames);
    f.field("opensAfterEnglish", opensAfterEnglish);
    f.field("opensAfterIndonesian", opensAfterIndonesian);
    f.field("allOpenEnglish", allOpenEnglish);
    f.field("allOpenIndonesian", allOpenIndonesian);
    // showHint indexes guestNames by chapter number without a check of its own, so the list has to
    // match the chapters one for one.
    if (guestNames.size() != story::kAraChapters.size())
        f.fail("guestNames", "needs the eight guests' names, in Ara's chapters' order");
}

bool AraStoryPage::entryOpen(int entry) const {
    // Entries count from 0 and chapters from 1, so entry 0 asks about chapter 1.
    return story::araChapterOpen(
        services().prefs, [this](int row) { return counterOf(row); }, entry + 1);
}

void AraStoryPage::translatechapter() {
    StoryPage::translatechapter();
    lang_ = language();
    // 0 already means "all open", so -1 is what forces a rewrite in the new language when the next
    // chapter is still the same.
    hinted_ = -1;
    showHint();
}

void AraStoryPage::onUpdate() {
    StoryPage::onUpdate();
    showHint();
}

// The first of her chapters still locked, and whose epilogue opens it.
void AraStoryPage::showHint() {
    int next = 0;
    for (int n = 1; n <= story::kAraChapterCount && !next; ++n)
        if (!entryOpen(n - 1)) next = n;
    if (next == hinted_ || !hint) return;
    hinted_ = next;
    auto* label = hint->get<engine::Text>();
    if (!label) return;
    const bool english = lang_ == state::kEnglish;
    if (!next) {
        label->text = english ? allOpenEnglish : allOpenIndonesian;
        return;
    }
    // For chapter 3, "{n}" becomes "3" and "{name}" becomes guestNames[2].
    std::string words =
        chapterNumberWords(english ? opensAfterEnglish : opensAfterIndonesian, next);
    if (const size_t at = words.find("{name}"); at != std::string::npos)
        words.replace(at, 6, guestNames[next - 1]);
    label->text = words;
}

MARUBEL_COMPONENT(AraStoryPage,
                  t.op("translatechapter",
                       static_cast<void (AraStoryPage::*)()>(&AraStoryPage::translatechapter));
                  t.op("AccessStory",
                       static_cast<void (AraStoryPage::*)(int)>(&StoryPage::AccessStory)););
