/*
 * Chooses between English and Indonesian once, when each component is created, by reading the
 * saved settings; a language changed later leaves the labels and pictures as they are.
 */
#include "tutorial/tutorial_words.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "state/settings.h"

namespace {

bool english(const engine::Component& reader) {
    return state::loadSettings(reader, state::kQuietLoad).lang == state::kEnglish;
}

}  // namespace

void tutorialTranslator::readFields(engine::FieldReader& f) {
    for (int i = 0; i < kHints; ++i) {
        const std::string key = "tutor" + std::to_string(i + 1);
        f.component(key.c_str(), labels[static_cast<size_t>(i)]);
    }
    f.field("english", english);
    f.field("indonesian", indonesian);
    // onCreate() indexes these lists by label number with no check of its own, so both must have
    // one text per label.
    if (english.size() != kHints) f.fail("english", "needs twelve hint texts");
    if (indonesian.size() != kHints) f.fail("indonesian", "needs twelve hint texts");
}

void tutorialTranslator::onCreate() {
    // The leading :: picks the function above, since inside this class "english" means the list of
    // texts.
    const std::vector<std::string>& words = ::english(*this) ? english : indonesian;
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->text = words[i];
}

void tutorialpic::readFields(engine::FieldReader& f) {
    for (int i = 0; i < kPages; ++i) {
        const std::string key = "tutorial" + std::to_string(i + 1);
        f.object(key.c_str(), pages[static_cast<size_t>(i)]);
    }
}

void tutorialpic::onCreate() {
    const std::string language = english(*this) ? "_en" : "_id";
    // The second page in Indonesian, i = 1, gets "tutorial_2_id".
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) engine::setPicture(*pages[i], "tutorial_" + std::to_string(i + 1) + language);
}

MARUBEL_COMPONENT(tutorialTranslator, );
MARUBEL_COMPONENT(tutorialpic, );
