// The writing rules over all the story files at once: budgets, Ara's monologues, repeated
// sentences, the Indonesian words and the narrator's register, and every face and picture drawn.
// Their data lives in one folder:
//   budgets.txt, callbacks.txt, words_id.txt, pending.txt
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "budgets.h"
#include "finding.h"
#include "pending.h"
#include "spelling.h"

namespace storycheck {

struct LoadedStory {
    const story::StoryFile* en;
    const story::StoryFile* id;
    StoryKind kind;
    int chapters;
};

struct WritingRules {
    std::vector<Budget> budgets;
    std::set<std::string> callbacks;
    std::vector<PendingEntry> pending;
    std::unique_ptr<Speller> speller;
    std::set<std::string> pictures;
};

// Throws std::runtime_error naming the data file at fault.
WritingRules readWritingRules(const std::string& rulesDir, const std::string& dictionary,
                              const std::string& pictureIndex);

// Every finding, before the pending list sorts them.
Findings writingFindings(const std::vector<LoadedStory>& stories, const WritingRules& rules);

}  // namespace storycheck
