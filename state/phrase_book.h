// The game's shared words in English and Indonesian, scene data on the words object
// "phrase_book" (scenes/common/phrases.json, included by every scene that shows them):
//   "upgrades", "characters", "foodNames": tables of [English, Indonesian] pairs the label
//       translators switch between (langChanger, LangChanger1, curtainTranslator);
//   "foods": [food id, English, Indonesian], the names the catalogue's foods are shown by;
//   "words": [key, English, Indonesian], single words components put into their labels.
// A component finds the book once, at creation, with `state::findPhraseBook`.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "state/translation.h"

class PhraseBook : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;

    std::span<const state::PhrasePair> upgrades() const { return upgrades_; }
    std::span<const state::PhrasePair> characters() const { return characters_; }
    std::span<const state::PhrasePair> foodNames() const { return foodNames_; }
    // The food's name in `lang` (1 English, else Indonesian); the id for a food not named.
    std::string foodName(std::string_view id, int lang) const;
    bool namesFood(std::string_view id) const;
    // The word of `key` in `lang`; the key itself for a word the book lacks.
    std::string word(std::string_view key, int lang) const;

  private:
    struct Named {
        std::string key;
        state::PhrasePair words;
    };
    static std::string pick(const std::vector<Named>& list, std::string_view key, int lang);

    std::vector<state::PhrasePair> upgrades_, characters_, foodNames_;
    std::vector<Named> foods_, words_;
};

namespace state {

inline constexpr std::string_view kPhraseBookObject = "phrase_book";

// The phrase book of `asker`'s scene; nullptr, and one log line naming the asker, when the
// scene has none (its labels then show food ids and word keys instead).
const PhraseBook* findPhraseBook(const engine::Component& asker);

// The book's word, or the key when there is no book.
std::string word(const PhraseBook* book, std::string_view key, int lang);
std::string foodName(const PhraseBook* book, std::string_view id, int lang);

}  // namespace state
