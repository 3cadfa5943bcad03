/*
 * Writes a line or two about the guest's next chapter into the label on this object. Each update
 * asks the café's rules for the current state and rewrites the text only if that state changed.
 * text picks a template in the player's language, fills its placeholders and, where a story food
 * is the obstacle, adds a second line on how to open it.
 */
#include "story/next_chapter_hint.h"

#include "cafe/food_catalogue.h"
#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/phrase_book.h"
#include "state/settings.h"

namespace {

std::string filled(std::string words, const std::string& key, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the key cannot
    // cause an endless loop. For example, "{have}/{need}" with 30 and 50 becomes "30/50" after two
    // calls.
    for (size_t at = words.find(key); at != std::string::npos;
         at = words.find(key, at + value.size()))
        words.replace(at, key.size(), value);
    return words;
}

// The food whose cooking sets flag `flag` (1 or 2) of the guest of `row`.
const cafe::FoodInfo* storyFoodOf(int row, int flag) {
    for (const cafe::FoodInfo& food : cafe::kFoods)
        if (food.storyCharacter == cafe::kGuestPrefixes[row] && food.storyFlag == flag)
            return &food;
    return nullptr;
}

// The suffix completes the field names, so "ready" with "English" is read from "readyEnglish".
void readWords(engine::FieldReader& f, const char* suffix, NextChapterHint::Words& w) {
    const std::string s(suffix);
    f.field(("progress" + s).c_str(), w.progress);
    f.field(("ready" + s).c_str(), w.ready);
    f.field(("foodAtLevel" + s).c_str(), w.foodAtLevel);
    f.field(("foodRecipe" + s).c_str(), w.foodRecipe);
    f.field(("foodBreadGlass" + s).c_str(), w.foodBreadGlass);
    f.field(("foodFromStart" + s).c_str(), w.foodFromStart);
    f.field(("allOpen" + s).c_str(), w.allOpen);
}

}  // namespace

void NextChapterHint::readFields(engine::FieldReader& f) {
    f.field("row", row);
    f.field("name", name);
    readWords(f, "English", english);
    readWords(f, "Indonesian", indonesian);
    // row later indexes both the roster and the guest prefixes without another check, so its range
    // is tested here.
    if (row < cafe::kFirstStoryGuest || row >= cafe::kGuests)
        f.fail("row", "names no story character's roster row");
}

void NextChapterHint::onCreate() {
    phrases_ = state::findPhraseBook(*this);
    retranslate();
}

void NextChapterHint::retranslate() {
    lang_ = state::loadSettings(*this, state::kQuietLoad).lang;
    // A new language leaves the chapter state unchanged, so without this reset the comparison in
    // onUpdate would keep the old words.
    written_ = false;
    onUpdate();
}

std::string NextChapterHint::text(const cafe::NextChapter& next) const {
    const Words& w = lang_ == state::kEnglish ? english : indonesian;
    // Chapter 0 means that none is left to open, so no placeholder needs filling.
    if (next.chapter == 0) return w.allOpen;
    std::string out =
        filled(next.ready ? w.ready : w.progress, "{n}", std::to_string(next.chapter));
    out = filled(filled(filled(out, "{have}", std::to_string(next.have)), "{need}",
                        std::to_string(next.need)),
                 "{name}", name);
    // A storyFood of 0 means no food is holding the chapter back; otherwise it is the flag to look
    // up for this guest.
    const cafe::FoodInfo* story = next.storyFood ? storyFoodOf(row, next.storyFood) : nullptr;
    // A chapter that is ready needs no reason, and a flag without a matching food has none to
    // give; both keep the single line.
    if (next.ready || !story) return out;
    using cafe::UnlockRule;
    const cafe::FoodInfo& food = *story;
    // A food on the menu from the start holds a chapter back only until it is cooked once.
    std::string why = food.unlock == UnlockRule::Recipe       ? w.foodRecipe
                      : food.unlock == UnlockRule::BreadGlass ? w.foodBreadGlass
                      : food.unlock == UnlockRule::FromStart  ? w.foodFromStart
                                                              : w.foodAtLevel;
    why = filled(why, "{food}", state::foodName(phrases_, food.id, lang_));
    // Only this rule has a prerequisite food and level to name; the other templates get just the
    // food's name.
    if (food.unlock == UnlockRule::FoodLevel)
        why = filled(filled(why, "{prereq}", state::foodName(phrases_, food.prerequisite, lang_)),
                     "{level}", std::to_string(food.requiredLevel));
    return out + "\n" + why;
}

// The roster changes as the café plays; the label is written only when what it says changes.
void NextChapterHint::onUpdate() {
    const cafe::NextChapter next = cafe::nextChapter(cafe::modelOf(*this).roster()[row], row);
    // written_ is tested as well because shown_ starts with default values, which the first real
    // state could happen to equal.
    if (written_ && next == shown_) return;
    shown_ = next;
    written_ = true;
    if (auto* label = gameObject().get<engine::Text>()) label->text = text(next);
}

MARUBEL_COMPONENT(NextChapterHint);
