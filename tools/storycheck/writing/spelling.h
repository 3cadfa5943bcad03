// The Indonesian of the story files, word by word: every word is in Debian's Indonesian
// dictionary (hunspell-id), or is that with a clitic (-nya, -ku, -mu, -lah, -kah, -pun, ku-,
// kau-), or is on the story's own word list (rules/words_id.txt). The list has sections:
//   [names]    people, places, dishes, borrowed words the story uses on purpose
//   [standard] standard words the dictionary lacks
//   [spoken]   the characters' spoken words ("nggak", "udah"); each may name the standard word
//              the narrator writes instead: "nggak tidak"
//   [narrator-avoids]  standard words the narrator does not use, with what it uses: "ia dia"
// The narrator writes standard Indonesian: a spoken word or an avoided word in a narrator's
// line is a finding of its own.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "finding.h"
#include "story/story_text.h"

class Hunspell;

namespace storycheck {

struct WordList {
    std::set<std::string> known;                           // lower case
    std::map<std::string, std::string> notForTheNarrator;  // word -> what the narrator writes
};

// Throws std::runtime_error naming the file and line of an unknown section.
WordList readWordList(const std::string& path);

// The words of a text: runs of letters, with hyphens and apostrophes inside.
std::vector<std::string> wordsOf(const std::string& text);

class Speller {
  public:
    // `dictionary` is the path without extension ("/usr/share/hunspell/id_ID"); throws
    // std::runtime_error when its .aff or .dic file is missing.
    Speller(const std::string& dictionary, WordList list);
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    bool knows(const std::string& word) const;
    const WordList& list() const { return list_; }

  private:
    bool knowsWhole(const std::string& word) const;
    std::unique_ptr<Hunspell> hunspell_;
    WordList list_;
};

// Unknown words of an Indonesian file, one finding per bubble that has any.
Findings spellingFindings(const story::StoryFile& file, const Speller& speller);

// Spoken or avoided words in the narrator's lines of an Indonesian file, one per bubble.
Findings narratorFindings(const story::StoryFile& file, const WordList& list);

}  // namespace storycheck
