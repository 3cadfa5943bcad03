/*
 * Finds sentences that come back in another chapter. Each bubble's text is cut into sentences and
 * brought to a plain form, which serves as the key under which its places are gathered; callbacks
 * go through the same steps, so they match however they are punctuated. Once all the files are
 * read, a sentence with places in two or more chapters becomes a finding, unless it is a callback.
 */
#include "repeats.h"

#include <cctype>
#include <map>
#include <sstream>

#include "rule_lines.h"

namespace storycheck {

namespace {

bool endsSentence(char c) {
    return c == '.' || c == '!' || c == '?';
}

// Lower case letters and digits, the apostrophe inside words, one space between words;
// everything else (quotes, commas, dashes, ellipses) dropped. Bytes of UTF-8 letters are kept.
std::string normalise(const std::string& sentence) {
    std::string out;
    bool space = false;
    for (size_t i = 0; i < sentence.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(sentence[i]);
        const bool letter = std::isalnum(c) || c >= 0x80 ||
                            (c == '\'' && !out.empty() && i + 1 < sentence.size() &&
                             std::isalpha(static_cast<unsigned char>(sentence[i + 1])));
        // A space is only noted here and written before the next letter, so the result has none at
        // either end and no two together. words() relies on that when it counts spaces: "I KNOW,
        // you're" becomes "i know you're", two spaces and three words.
        if (letter) {
            if (space && !out.empty()) out += ' ';
            space = false;
            out += static_cast<char>(std::tolower(c));
        } else {
            space = true;
        }
    }
    return out;
}

size_t words(const std::string& normalised) {
    if (normalised.empty()) return 0;
    size_t n = 1;
    for (char c : normalised)
        if (c == ' ') ++n;
    return n;
}

}  // namespace

std::vector<std::string> normalisedSentences(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        const bool last = i + 1 == text.size();
        // A sentence ends at the last of several marks, so "open..." is cut once, after the third
        // dot. A closing quote left over after it normalises to nothing and is dropped. Testing
        // for the last character first keeps text[i + 1] inside the text.
        if (last || (endsSentence(text[i]) && !endsSentence(text[i + 1]))) {
            const std::string n = normalise(current);
            if (!n.empty()) out.push_back(n);
            current.clear();
        }
    }
    return out;
}

std::set<std::string> readCallbacks(const std::string& path) {
    std::set<std::string> out;
    for (const RuleLine& l : readRuleLines(path))
        for (const std::string& s : normalisedSentences(l.text))
            out.insert(s);
    return out;
}

Findings repeatFindings(const std::vector<const story::StoryFile*>& files,
                        const std::set<std::string>& callbacks) {
    struct Place {
        const story::StoryFile* file;
        const story::Chapter* chapter;
        size_t bubble;
    };
    // The map is ordered, so findings come out sorted by sentence whatever the order of the files.
    std::map<std::string, std::vector<Place>> said;
    for (const story::StoryFile* f : files)
        for (const story::Chapter& c : f->chapters)
            for (size_t i = 0; i < c.bubbles.size(); ++i)
                for (const std::string& s : normalisedSentences(c.bubbles[i].text))
                    if (words(s) >= kRepeatWords &&
                        (said[s].empty() || said[s].back().chapter != &c ||
                         said[s].back().bubble != i))
                        said[s].push_back({f, &c, i});
    Findings out;
    for (const auto& [sentence, places] : said) {
        if (callbacks.count(sentence)) continue;
        // Chapters are told apart by address, so chapter 1 of two files counts as two, while two
        // bubbles of one chapter count as one.
        std::set<const story::Chapter*> chapters;
        for (const Place& p : places)
            chapters.insert(p.chapter);
        if (chapters.size() < 2) continue;
        std::string message = "repeated in " + std::to_string(chapters.size()) +
                              " chapters (mend one, or list it in rules/callbacks.txt): \"" +
                              sentence + "\"";
        for (const Place& p : places) {
            const std::string at = story::placeOf(*p.file, *p.chapter, p.bubble);
            message += "\n    " + at.substr(0, at.size() - 2);
        }
        out.push_back({"repeat", sentence, message});
    }
    return out;
}

}  // namespace storycheck
