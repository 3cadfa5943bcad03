/*
 * Holds a chapter's descriptive fields and builds numbered chapter wording.
 */
#include "story/chapter_info.h"

#include "engine/fields.h"
#include "engine/registry.h"

std::string chapterNumberWords(std::string pattern, int number) {
    // Only the first "{n}" is replaced: "Chapter {n}" with 3 gives "Chapter 3". A pattern without
    // it comes back unchanged.
    if (const size_t at = pattern.find("{n}"); at != std::string::npos)
        pattern.replace(at, 3, std::to_string(number));
    return pattern;
}

void ChapterInfo::readFields(engine::FieldReader& f) {
    f.field("number", number);
    f.field("title", title);
    f.field("portrait", portrait);
}

MARUBEL_COMPONENT(ChapterInfo);
