// The rules a story file keeps beyond the form of its lines: its chapters are all there, each
// holds 12 to 24 bubbles of at most 160 characters, and the English and the Indonesian file
// hold the same bubbles (speaker, expression, pictures, backdrop) in the same order. Each problem
// is one line naming the file, the chapter and the bubble.
#pragma once

#include <string>
#include <vector>

#include "story/story_text.h"

namespace story {

inline constexpr size_t kMinBubbles = 12;
inline constexpr size_t kMaxBubbles = 24;
inline constexpr size_t kMaxCharacters = 160;

// Chapters 1 to `count` present and none beyond, each within the bubble limits.
std::vector<std::string> chapterProblems(const StoryFile& file, int count);

// Bubbles longer than `limit` characters.
std::vector<std::string> longBubbles(const StoryFile& file, size_t limit);

// The second file is a translation of the first, bubble for bubble.
std::vector<std::string> pairProblems(const StoryFile& first, const StoryFile& second);

// Bubbles whose text is the same in both files and longer than a few words: most likely left
// untranslated (a name or a short cry may rightly be the same).
std::vector<std::string> untranslatedBubbles(const StoryFile& first, const StoryFile& second);

// Characters (not bytes) of a UTF-8 text, and its words.
size_t characterCount(const std::string& text);
size_t wordCount(const std::string& text);

}  // namespace story
