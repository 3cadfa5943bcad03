/*
 * Loads the scene's translation tables and answers lookups in either language. Each table passes
 * through readRows, which checks row widths before any cell is indexed, and is then stored as
 * plain pairs or as keyed words. Keyed lookups share one scan that falls back to the key itself.
 * The free functions at the end extend that fallback to a null book, so callers can pass on the
 * result of findPhraseBook unchecked.
 */
#include "state/phrase_book.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows of exactly `width` texts, the last two English and Indonesian; a row of another
// width is a scene error naming the field.
Rows readRows(engine::FieldReader& f, const char* key, size_t width) {
    Rows rows;
    f.field(key, rows);
    for (const auto& row : rows)
        if (row.size() != width)
            f.fail(key, width == 2 ? "each row is [English, Indonesian]"
                                   : "each row is [key, English, Indonesian]");
    return rows;
}

std::vector<state::PhrasePair> pairs(const Rows& rows) {
    std::vector<state::PhrasePair> out;
    for (const auto& row : rows)
        out.push_back({row[0], row[1]});
    return out;
}

}  // namespace

void PhraseBook::readFields(engine::FieldReader& f) {
    upgrades_ = pairs(readRows(f, "upgrades", 2));
    characters_ = pairs(readRows(f, "characters", 2));
    foodNames_ = pairs(readRows(f, "foodNames", 2));
    // Both lists have the same row shape, so one loop fills them through pointers: [key, english,
    // indonesian] becomes key plus {english, indonesian}. Rows are appended here, while the three
    // tables above are assigned whole.
    for (auto [key, list] : {std::pair{"foods", &foods_}, std::pair{"words", &words_}})
        for (const auto& row : readRows(f, key, 3))
            list->push_back({row[0], {row[1], row[2]}});
}

std::string PhraseBook::pick(const std::vector<Named>& list, std::string_view key, int lang) {
    // The first match wins, so a later row with a duplicate key is never shown.
    for (const Named& n : list)
        if (n.key == key) return state::phraseIn(n.words, lang);
    return std::string(key);
}

std::string PhraseBook::foodName(std::string_view id, int lang) const {
    return pick(foods_, id, lang);
}

bool PhraseBook::namesFood(std::string_view id) const {
    return std::any_of(foods_.begin(), foods_.end(), [id](const Named& n) { return n.key == id; });
}

std::string PhraseBook::word(std::string_view key, int lang) const {
    return pick(words_, key, lang);
}

namespace state {

const PhraseBook* findPhraseBook(const engine::Component& asker) {
    // A missing object and an object without the component both end at the log line below.
    if (engine::GameObject* o = asker.named(kPhraseBookObject))
        if (auto* book = o->get<PhraseBook>()) return book;
    asker.log().line("\"" + asker.gameObject().name() +
                     "\": the scene has no phrase book (include common/phrases.json); food ids "
                     "and word keys are shown instead of words");
    return nullptr;
}

std::string word(const PhraseBook* book, std::string_view key, int lang) {
    return book ? book->word(key, lang) : std::string(key);
}

std::string foodName(const PhraseBook* book, std::string_view id, int lang) {
    return book ? book->foodName(id, lang) : std::string(id);
}

}  // namespace state

MARUBEL_COMPONENT(PhraseBook);
