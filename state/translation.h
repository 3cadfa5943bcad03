// The two ways the translator components switch a label between the languages.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace state {

struct PhrasePair {
    std::string english;
    std::string indonesian;
};

// The phrase of `lang` (1 English, else Indonesian).
const std::string& phraseIn(const PhrasePair& p, int lang);

// Exact-match swap: when the whole text (case-sensitive) is a phrase of the other language,
// the phrase of `lang` (1 English, else Indonesian) paired with it; otherwise nothing, and the
// label stays as it is.
std::optional<std::string> swapExact(const std::string& text, std::span<const PhrasePair> table,
                                     int lang);

// Substring replacement: for each pair in table order, every occurrence of the other
// language's phrase becomes this language's one; each step works on the previous result.
std::string replaceAll(std::string text, std::span<const PhrasePair> table, int lang);

}  // namespace state
