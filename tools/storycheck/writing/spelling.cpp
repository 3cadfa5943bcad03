/*
 * Checks the words of a story against a Hunspell dictionary and a word list, and the narrator's
 * words against a list of forms to avoid. The list is read first and handed to the Speller, which
 * tries a word whole, then without its endings or prefix, then part by part at its hyphens. Both
 * checks split text with wordsOf and give one finding per bubble, naming all the words at fault.
 */
#include "spelling.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "rule_lines.h"

namespace storycheck {

namespace {

std::string lower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Bytes from 0x80 up belong to UTF-8 characters beyond ASCII; counting them as letters keeps such
// a word in one piece.
bool isLetter(unsigned char c) {
    return std::isalpha(c) || c >= 0x80;
}

const std::vector<std::string> kSuffixes = {"nya", "ku", "mu", "lah", "kah", "pun"};
const std::vector<std::string> kPrefixes = {"ku", "kau"};

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "\"" : ", \"") + w + "\"";
    return out;
}

}  // namespace

WordList readWordList(const std::string& path) {
    WordList out;
    for (const RuleLine& l : readRuleLines(path)) {
        std::istringstream in(l.text);
        // The second word is optional and stays empty when missing; narratorFindings then names
        // the word without advising another.
        std::string word, instead;
        in >> word >> instead;
        word = lower(word);
        if (l.section == "names" || l.section == "standard") {
            out.known.insert(word);
        } else if (l.section == "spoken") {
            // A spoken word is good spelling for everyone but the narrator, so it goes into both
            // lists.
            out.known.insert(word);
            out.notForTheNarrator[word] = instead;
        } else if (l.section == "narrator-avoids") {
            out.notForTheNarrator[word] = instead;
        } else {
            throw std::runtime_error(ruleLinePlace(path, l.number) +
                                     "a word outside [names], [standard], [spoken] or "
                                     "[narrator-avoids]");
        }
    }
    return out;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    // The loop runs one step past the end, where a made-up space closes the last word. A hyphen or
    // apostrophe stays only between letters: "latte-nya," gives "latte-nya" and "anak-" gives
    // "anak".
    for (size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        const bool inner = (c == '-' || c == '\'') && !w.empty() && i + 1 < text.size() &&
                           isLetter(static_cast<unsigned char>(text[i + 1]));
        if (isLetter(c) || inner) {
            w += static_cast<char>(c);
        } else {
            if (!w.empty()) out.push_back(w);
            w.clear();
        }
    }
    return out;
}

Speller::Speller(const std::string& dictionary, WordList list) : list_(std::move(list)) {
    const std::string aff = dictionary + ".aff", dic = dictionary + ".dic";
    // Both files are looked for first, so a missing dictionary stops the check with a message that
    // names it.
    if (!std::filesystem::exists(aff) || !std::filesystem::exists(dic))
        throw std::runtime_error(dictionary +
                                 ".aff/.dic: no such dictionary (Debian's "
                                 "hunspell-id package holds it)");
    hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
}

Speller::~Speller() = default;

bool Speller::knowsWhole(const std::string& word) const {
    const std::string l = lower(word);
    // The word is tried as written, for names the dictionary holds with a capital, and in lower
    // case, for words that open a sentence.
    if (list_.known.count(l) || hunspell_->spell(word) || hunspell_->spell(l)) return true;
    // Endings come off one at a time, so "rumahnyalah" is tried as "rumahnya" and then "rumah". At
    // least three bytes must remain, and each step shortens the word, so the recursion ends.
    for (const std::string& s : kSuffixes)
        if (l.size() > s.size() + 2 && l.ends_with(s) &&
            knowsWhole(l.substr(0, l.size() - s.size())))
            return true;
    // What follows a prefix is looked up directly. "kubacanya" still passes, because its ending is
    // taken off first and "kubaca" then leads to "baca".
    for (const std::string& p : kPrefixes)
        if (l.size() > p.size() + 2 && l.starts_with(p)) {
            const std::string rest = l.substr(p.size());
            if (list_.known.count(rest) || hunspell_->spell(rest)) return true;
        }
    return false;
}

bool Speller::knows(const std::string& word) const {
    if (knowsWhole(word)) return true;
    // A doubled or joined word ("anak-anak", "latte-nya") is known when each part is.
    if (word.find('-') == std::string::npos) return false;
    std::istringstream in(word);
    std::string part;
    while (std::getline(in, part, '-')) {
        // An ending written after a hyphen is no word by itself, so the "nya" of "latte-nya" is
        // let through and "latte" alone must be known.
        const bool clitic =
            std::find(kSuffixes.begin(), kSuffixes.end(), lower(part)) != kSuffixes.end();
        if (!part.empty() && !clitic && !knowsWhole(part)) return false;
    }
    return true;
}

Findings spellingFindings(const story::StoryFile& file, const Speller& speller) {
    Findings out;
    for (const story::Chapter& c : file.chapters)
        for (size_t i = 0; i < c.bubbles.size(); ++i) {
            std::vector<std::string> unknown;
            for (const std::string& w : wordsOf(c.bubbles[i].text))
                if (!speller.knows(w)) unknown.push_back(w);
            if (!unknown.empty())
                out.push_back({"spelling", file.name,
                               story::placeOf(file, c, i) +
                                   "not in the dictionary nor in "
                                   "rules/words_id.txt: " +
                                   joined(unknown)});
        }
    return out;
}

Findings narratorFindings(const story::StoryFile& file, const WordList& list) {
    Findings out;
    for (const story::Chapter& c : file.chapters)
        for (size_t i = 0; i < c.bubbles.size(); ++i) {
            if (!c.bubbles[i].isNarrator()) continue;
            std::string found;
            for (const std::string& w : wordsOf(c.bubbles[i].text)) {
                // The word is looked up in lower case but quoted as the story has it, so "Ia" is
                // found under "ia". No endings are taken off here.
                auto it = list.notForTheNarrator.find(lower(w));
                if (it == list.notForTheNarrator.end()) continue;
                found += (found.empty() ? "\"" : ", \"") + w + "\"";
                if (!it->second.empty()) found += " (write \"" + it->second + "\")";
            }
            if (!found.empty())
                out.push_back({"narrator", file.name,
                               story::placeOf(file, c, i) +
                                   "the narrator writes standard Indonesian: " + found});
        }
    return out;
}

}  // namespace storycheck
