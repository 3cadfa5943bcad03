/*
 * Checks parsed story files and returns each problem as a line of text, with an empty list when
 * all is well; nothing here throws. The story expander raises only the first line it gets, running
 * chapterProblems on each language and then pairProblems between the first language and each other
 * one, so the order in which problems are added decides which one is seen.
 */
#include "story/story_rules.h"

#include <sstream>

namespace story {

namespace {

// Equal texts of up to three words pass; from four words on they are reported.
constexpr size_t kFewWords = 3;

// Leaves the text out, so a bubble and its translation give the same label, such as "momo happy".
std::string describe(const Bubble& b) {
    if (b.isNarrator()) return b.picture.empty() ? "narrator" : "narrator picture";
    std::string who = b.speaker + " " + b.expression;
    return b.picture.empty() ? who : who + " picture " + b.picture;
}

}  // namespace

size_t characterCount(const std::string& text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "café" is 5 bytes but 4
    // characters. The unsigned type keeps the bit test free of sign extension.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

size_t wordCount(const std::string& text) {
    std::istringstream in(text);
    size_t n = 0;
    std::string w;
    while (in >> w)
        ++n;
    return n;
}

std::vector<std::string> chapterProblems(const StoryFile& file, int count) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n)
        if (!file.chapter(n))
            out.push_back(file.name + ": chapter " + std::to_string(n) + ": missing");
    for (const Chapter& c : file.chapters) {
        if (c.number > count) {
            // Passing the bubble count as the index makes placeOf name the chapter alone.
            out.push_back(placeOf(file, c, c.bubbles.size()) + "beyond the " +
                          std::to_string(count) + " chapters of this story");
            // Skips only the size check; longBubbles below still goes through this chapter.
            continue;
        }
        const size_t n = c.bubbles.size();
        if (n < kMinBubbles || n > kMaxBubbles)
            out.push_back(placeOf(file, c, n) + std::to_string(n) + " bubbles (a chapter has " +
                          std::to_string(kMinBubbles) + " to " + std::to_string(kMaxBubbles) + ")");
    }
    for (const std::string& p : longBubbles(file, kMaxCharacters))
        out.push_back(p);
    return out;
}

std::vector<std::string> longBubbles(const StoryFile& file, size_t limit) {
    std::vector<std::string> out;
    for (const Chapter& c : file.chapters)
        for (size_t i = 0; i < c.bubbles.size(); ++i) {
            const size_t chars = characterCount(c.bubbles[i].text);
            // The limit itself is allowed: with 160, a text of 160 characters passes and one of
            // 161 is reported. Picture bubbles have their text cleared by the parser and count 0.
            if (chars > limit)
                out.push_back(placeOf(file, c, i) + std::to_string(chars) +
                              " characters (a bubble holds at most " + std::to_string(limit) + ")");
        }
    return out;
}

std::vector<std::string> pairProblems(const StoryFile& first, const StoryFile& second) {
    std::vector<std::string> out;
    for (const Chapter& a : first.chapters) {
        const Chapter* b = second.chapter(a.number);
        if (!b) {
            out.push_back(second.name + ": chapter " + std::to_string(a.number) +
                          ": missing here but present in " + first.name);
            continue;
        }
        if (a.bubbles.size() != b->bubbles.size()) {
            out.push_back(placeOf(second, *b, b->bubbles.size()) +
                          std::to_string(b->bubbles.size()) + " bubbles here but " +
                          std::to_string(a.bubbles.size()) + " in " + first.name);
            // With unequal counts, one added bubble would make the ones after it look wrong too,
            // so the chapter gets this single message.
            continue;
        }
        bool stagesAgreed = true;  // up to the bubble before
        for (size_t i = 0; i < a.bubbles.size(); ++i) {
            const std::string want = describe(a.bubbles[i]), got = describe(b->bubbles[i]);
            if (want != got)
                out.push_back(placeOf(second, *b, i) + got + " here but " + want + " in " +
                              first.name);
            // One message where the stages part, not one per bubble after it.
            const std::string& stage = b->bubbles[i].backdrop;
            const bool agree = stage == a.bubbles[i].backdrop;
            if (!agree && stagesAgreed)
                out.push_back(placeOf(second, *b, i) + "backdrop " + stage + " here but " +
                              a.bubbles[i].backdrop + " in " + first.name);
            // With day, day, day against day, night, night only bubble 2 is reported. If the two
            // agree again and part once more, that gives a new message.
            stagesAgreed = agree;
        }
    }
    // The loop above sees only chapters of the first file, so those found in the second alone need
    // this pass.
    for (const Chapter& b : second.chapters)
        if (!first.chapter(b.number))
            out.push_back(first.name + ": chapter " + std::to_string(b.number) +
                          ": missing here but present in " + second.name);
    return out;
}

std::vector<std::string> untranslatedBubbles(const StoryFile& first, const StoryFile& second) {
    std::vector<std::string> out;
    for (const Chapter& a : first.chapters) {
        const Chapter* b = second.chapter(a.number);
        if (!b) continue;
        // Stops at the shorter chapter, so this can run on files whose bubble counts differ.
        for (size_t i = 0; i < a.bubbles.size() && i < b->bubbles.size(); ++i) {
            const std::string& t = a.bubbles[i].text;
            if (!t.empty() && t == b->bubbles[i].text && wordCount(t) > kFewWords)
                out.push_back(placeOf(second, *b, i) + "the same text as in " + first.name +
                              " (untranslated?)");
        }
    }
    return out;
}

}  // namespace story
