#include "story/chapter_info.h"

#include "engine/fields.h"
#include "engine/registry.h"

void ChapterInfo::readFields(engine::FieldReader& f) {
    f.field("number", number);
    f.field("title", title);
    f.field("portrait", portrait);
}

MARUBEL_COMPONENT(ChapterInfo);
