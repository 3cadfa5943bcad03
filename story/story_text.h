// The story files of scenes/story/: one per character (or introduction) and language, each a
// list of chapters of bubbles. The format:
//   # a comment            (and blank lines: ignored)
//   == 3 The title         (starts chapter 3; the title is the writers' own note)
//   backdrop: cafe_night   (the stage the chapter opens on: right under its "==" line; a later
//                           "backdrop:" line changes the stage from the next bubble on)
//   momo happy: text       (a bubble: speaker, expression, text)
//   narrator: text         (a narrator's line, without portrait)
//   ara neutral: [picture evan_ch8]   (a bubble showing a picture instead of text)
// Parsing checks the form of each line against the cast; the rules that span a file or a pair
// of files (chapters present, bubble counts, English and Indonesian alike) are in
// story_rules.h.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace story {

inline constexpr const char* kNarrator = "narrator";
inline constexpr const char* kBackdropLine = "backdrop:";

// A mistake in a story file, as one line naming the file, the chapter and the bubble.
class StoryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Who may speak, how they may look, and where a chapter may be set.
struct Cast {
    std::set<std::string> speakers;     // without the narrator
    std::set<std::string> expressions;  // neutral, happy, ...
    std::set<std::string> backdrops;    // cafe_day, street, ...
};

struct Bubble {
    std::string speaker;     // a cast speaker or "narrator"
    std::string expression;  // empty for the narrator
    std::string text;        // empty for a picture bubble
    std::string picture;     // the picture shown instead of text, or empty
    std::string backdrop;    // the stage behind the chat while this bubble is the newest
    int line = 0;            // in its file
    bool isNarrator() const { return speaker == kNarrator; }
};

struct Chapter {
    int number = 0;
    std::string title;
    std::string backdrop;  // the stage it opens on
    int line = 0;
    std::vector<Bubble> bubbles;
};

struct StoryFile {
    std::string name;  // as messages name it: "story/momo.en.txt"
    std::vector<Chapter> chapters;
    const Chapter* chapter(int number) const;
};

// Where a message points: "story/momo.en.txt: chapter 3, bubble 5 (line 41): ".
std::string placeOf(const StoryFile& file, const Chapter& chapter, size_t bubble);

// Parses the text of a story file. Throws StoryError at the first malformed line.
StoryFile parseStory(const std::string& name, const std::string& text, const Cast& cast);

// Reads and parses a file; a missing file is a StoryError too.
StoryFile readStory(const std::string& path, const std::string& name, const Cast& cast);

}  // namespace story
