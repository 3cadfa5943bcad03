// The story's budgets: phrases and shapes a writer may use only a few times in all the
// chapters (Ara's formulas, chapters ending on a phone, epilogues opening with a time jump...),
// each a pattern over the English text with its limit, read from rules/budgets.txt:
//   NAME LIMIT SCOPE PATTERN
// PATTERN is a case-insensitive regular expression; SCOPE says which bubbles it is tried on:
//   ara             Ara's bubbles, in every file (counts bubbles)
//   guests          the guests' own bubbles (counts bubbles)
//   any             every bubble (counts bubbles)
//   ending          the last three bubbles of each guest chapter (counts chapters)
//   epilogue-start  the first bubble of each guest's last chapter (counts chapters)
//   epilogue-end    the last three bubbles of each guest's last chapter (counts chapters)
//   owner-start     the first six bubbles of each of Ara's own chapters (counts chapters)
// Ara's own chapters also keep her talking at most four bubbles in a row (monologues).
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "finding.h"
#include "story/story_text.h"

namespace storycheck {

enum class StoryKind { Guest, Owner, Introduction };

struct StoryEntry {
    const story::StoryFile* file;
    StoryKind kind;
    int chapters;  // the last one is the epilogue of a guest's story
};

struct Budget {
    std::string name, scope, pattern;
    int limit = 0;
    std::regex compiled;
};

inline constexpr size_t kMaxMonologue = 4;

// Throws std::runtime_error naming the file and line of a malformed entry.
std::vector<Budget> readBudgets(const std::string& path);

// One finding per budget spent beyond its limit, listing every use.
Findings budgetFindings(const std::vector<StoryEntry>& stories, const std::vector<Budget>& budgets);

// One finding per chapter of Ara's own in which she says more than kMaxMonologue bubbles in a
// row without an action line or anyone else speaking.
Findings monologueFindings(const std::vector<StoryEntry>& stories);

}  // namespace storycheck
