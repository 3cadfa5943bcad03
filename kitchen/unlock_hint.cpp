/*
 * Writes on a food's label what unlocks it, chosen by the catalogue's unlock rule. The text is set
 * at creation and again by retranslate, which reads the language afresh each time; the phrase book
 * is looked up once, before the first write.
 */
#include "kitchen/unlock_hint.h"

#include "cafe/food_catalogue.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/phrase_book.h"
#include "state/settings.h"

using cafe::FoodInfo;
using cafe::UnlockRule;

namespace {

// Replaces the first match only; words without the key come back unchanged.
std::string replaced(std::string words, const std::string& key, const std::string& value) {
    if (const size_t at = words.find(key); at != std::string::npos)
        words.replace(at, key.size(), value);
    return words;
}

}  // namespace

void UnlockHint::readFields(engine::FieldReader& f) {
    f.field("food", food);
    // Reports an unknown food while the fields are read; retranslate would leave the label
    // untouched for it.
    if (!cafe::findFood(food)) f.fail("food", "\"" + food + "\" is no food of the catalogue");
}

void UnlockHint::onCreate() {
    phrases_ = state::findPhraseBook(*this);
    retranslate();
}

void UnlockHint::retranslate() {
    auto* label = gameObject().get<engine::Text>();
    const FoodInfo* info = cafe::findFood(food);
    if (!label || !info) return;
    const int lang = state::loadSettings(*this, state::kQuietLoad).lang;
    switch (info->unlock) {
        case UnlockRule::FromStart:
            label->text.clear();
            break;
        case UnlockRule::FoodLevel:
            // The inner call fills {food} with the prerequisite's name, the outer one {level}: a
            // requiredLevel of 5 puts "5" there.
            label->text =
                replaced(replaced(state::word(phrases_, "unlock_at_level", lang), "{food}",
                                  state::foodName(phrases_, info->prerequisite, lang)),
                         "{level}", std::to_string(info->requiredLevel));
            break;
        case UnlockRule::BreadGlass:
            label->text = state::word(phrases_, "unlock_bread_glass", lang);
            break;
        case UnlockRule::Recipe:
            label->text = state::word(phrases_, "unlock_in_shop", lang);
            break;
    }
}

MARUBEL_COMPONENT(UnlockHint);
