/*
 * Fills and times a card laid over the chat. open() sets its texts and picture and makes it fully
 * opaque; onUpdate() then counts the time and calls close() when it is up. close() only clears
 * open_, and later updates fade the card before deactivating its object.
 */
#include "story/title_card.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/settings.h"
#include "story/chapter_info.h"

void TitleCard::readFields(engine::FieldReader& f) {
    f.object("portrait", portrait);
    f.object("number", number);
    f.object("title", title);
    f.field("numberEnglish", numberEnglish);
    f.field("numberIndonesian", numberIndonesian);
    f.field("seconds", seconds);
    f.field("fadeSeconds", fadeSeconds);
}

// A card already opened by the time this runs stays visible.
void TitleCard::onCreate() {
    if (!open_) gameObject().setActive(false);
}

void TitleCard::open(const ChapterInfo& chapter, int lang) {
    const std::string words = chapterNumberWords(
        lang == state::kEnglish ? numberEnglish : numberIndonesian, chapter.number);
    if (auto* label = number ? number->get<engine::Text>() : nullptr) label->text = words;
    // Empty words hide the number object, so no blank label is left active.
    if (number) number->setActive(!words.empty());
    if (auto* label = title ? title->get<engine::Text>() : nullptr) label->text = chapter.title;
    if (portrait && !chapter.portrait.empty()) engine::setPicture(*portrait, chapter.portrait);
    if (portrait) portrait->setActive(!chapter.portrait.empty());
    open_ = true;
    shownFor_ = 0;
    // Undoes a fade still under way when the card is opened again.
    setAlpha(1);
    gameObject().setActive(true);
}

void TitleCard::close() {
    open_ = false;
}

void TitleCard::setAlpha(float a) {
    alpha_ = a;
    if (auto* group = gameObject().get<engine::CanvasGroup>()) group->alpha = a;
}

// Open: count the seconds it has shown. Closed but still drawn: fade out, then hide.
void TitleCard::onUpdate() {
    if (open_) {
        shownFor_ += kFrameTime;
        if (shownFor_ >= seconds) close();
        return;
    }
    // A zero fadeSeconds divides to infinity, which the clamp turns into alpha 0, so the card
    // hides at once.
    setAlpha(std::max(0.0f, alpha_ - kFrameTime / fadeSeconds));
    if (alpha_ <= 0) gameObject().setActive(false);
}

MARUBEL_COMPONENT(TitleCard, t.op("close", &TitleCard::close););
