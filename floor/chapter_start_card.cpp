/*
 * Runs a card that offers a chapter to read now or later. offer() fills in the portrait, number
 * and title, remembers the floor and seat, and shows the card; readNow() hides it and passes the
 * seat back to that floor, while later() only hides it. Whether the card is open is held solely in
 * its object's layer.
 */
#include "floor/chapter_start_card.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "floor/character_script.h"
#include "state/settings.h"
#include "story/chapter_info.h"
#include "story/chapter_loading.h"
#include "story/story_page.h"

namespace {

constexpr const char* kShown = "Convo";
constexpr const char* kHidden = "Default";

}  // namespace

void ChapterStartCard::readFields(engine::FieldReader& f) {
    f.object("portrait", portrait);
    f.object("number", number);
    f.object("title", title);
    f.objects("pages", pages);
    f.field("numberEnglish", numberEnglish);
    f.field("numberIndonesian", numberIndonesian);
    // offer() uses the guest number as an index into this list, so order matters as well as
    // length.
    if (pages.size() != 8) f.fail("pages", "needs the eight story pages, Evan to Alan");
}

void ChapterStartCard::onCreate() {
    gameObject().setLayer(kHidden);
}

bool ChapterStartCard::isOpen() const {
    return gameObject().layer() == kShown;
}

// A second offer replaces the first, seat included. The floor is kept by pointer and must still
// exist when readNow() runs.
void ChapterStartCard::offer(CharacterScript& floor, int seat, int guest, const std::string& prefix,
                             int chapter) {
    floor_ = &floor;
    seat_ = seat;
    const int lang = story::currentLanguage(*this);
    if (auto* label = number ? number->get<engine::Text>() : nullptr)
        label->text =
            chapterNumberWords(lang == state::kEnglish ? numberEnglish : numberIndonesian, chapter);
    // A guest out of range, an empty slot or an object without a StoryPage gives null, and the
    // title is then blank.
    const StoryPage* page = guest >= 0 && guest < static_cast<int>(pages.size()) && pages[guest]
                                ? pages[guest]->get<StoryPage>()
                                : nullptr;
    // One branch is a temporary, so the whole expression yields one, which the const reference
    // keeps alive until offer() returns.
    const auto& titles = !page                     ? std::vector<std::string>{}
                         : lang == state::kEnglish ? page->titlesEnglish
                                                   : page->titlesIndonesian;
    // Chapters count from 1: chapter 3 shows titles[2], while 0 or a number past the end shows
    // nothing.
    if (auto* label = title ? title->get<engine::Text>() : nullptr)
        label->text =
            chapter >= 1 && chapter <= static_cast<int>(titles.size()) ? titles[chapter - 1] : "";
    if (portrait) engine::setPicture(*portrait, "portrait_" + prefix + "_happy");
    gameObject().setLayer(kShown);
}

void ChapterStartCard::close() {
    gameObject().setLayer(kHidden);
}

// On a closed card this does nothing, so a repeated press cannot start the chapter twice. Closing
// comes first, so the card is already hidden while readChapter() runs.
void ChapterStartCard::readNow() {
    if (!isOpen()) return;
    close();
    if (floor_) floor_->readChapter(seat_);
}

void ChapterStartCard::later() {
    close();
}

MARUBEL_COMPONENT(ChapterStartCard, t.op("readNow", &ChapterStartCard::readNow);
                  t.op("later", &ChapterStartCard::later););
