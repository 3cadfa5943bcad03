// Sentences said in more than one chapter. A sentence of five words or more that comes back
// in another chapter (of any story of the same language) is a repeat, unless it is one of the
// story's deliberate callbacks (rules/callbacks.txt, one sentence a line, as it is written).
// Sentences are compared without case, punctuation or spacing.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "finding.h"
#include "story/story_text.h"

namespace storycheck {

inline constexpr size_t kRepeatWords = 5;

// The sentences of a bubble's text, each normalised (lower case, words only).
std::vector<std::string> normalisedSentences(const std::string& text);

// The callbacks file's sentences, normalised.
std::set<std::string> readCallbacks(const std::string& path);

// One finding per repeated sentence, naming every place it is said; `files` are of one
// language.
Findings repeatFindings(const std::vector<const story::StoryFile*>& files,
                        const std::set<std::string>& callbacks);

}  // namespace storycheck
