// The fixed phrases the translator components switch between, English and Indonesian.
#pragma once

#include <span>
#include <string_view>

namespace state {

struct PhrasePair {
    std::string_view english;
    std::string_view indonesian;
};

// Names and descriptions of the café upgrades (langChanger).
std::span<const PhrasePair> upgradePhrases();
// Descriptions of the customers (LangChanger1).
std::span<const PhrasePair> characterPhrases();
// The 23 food names of the kitchen labels, in replacement order (curtainTranslator).
std::span<const PhrasePair> foodNamePhrases();

}  // namespace state
