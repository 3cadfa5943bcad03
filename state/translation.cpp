/*
 * Switches label text between the two languages, either as a whole or phrase by phrase. Both ways
 * search for the phrase that other returns and put in the one from phraseIn.
 */
#include "state/translation.h"

#include "state/settings.h"

namespace state {

const std::string& phraseIn(const PhrasePair& p, int lang) {
    return lang == kEnglish ? p.english : p.indonesian;
}

namespace {

const std::string& other(const PhrasePair& p, int lang) {
    return lang == kEnglish ? p.indonesian : p.english;
}

}  // namespace

std::optional<std::string> swapExact(const std::string& text, std::span<const PhrasePair> table,
                                     int lang) {
    for (const PhrasePair& p : table)
        if (text == other(p, lang)) return phraseIn(p, lang);
    return std::nullopt;
}

std::string replaceAll(std::string text, std::span<const PhrasePair> table, int lang) {
    for (const PhrasePair& p : table) {
        const std::string& from = other(p, lang);
        const std::string& to = phraseIn(p, lang);
        // An empty phrase would be found at every position, and equal phrases need no work.
        if (from.empty() || from == to) continue;
        // The search resumes behind the inserted text, so a replacement that contains the searched
        // phrase is not replaced again.
        for (size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

}  // namespace state
