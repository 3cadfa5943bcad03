/*
 * Cross-fades two stacked images by changing only the front one's opacity.
 */
#include "story/chapter_stage.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"

void ChapterStage::readFields(engine::FieldReader& f) {
    f.component("front", front);
    f.component("back", back);
    f.field("fadeSeconds", fadeSeconds);
}

void ChapterStage::show(const std::string& picture) {
    if (picture.empty() || picture == shown_ || !front || !back) return;
    const bool first = shown_.empty();
    // The old front picture moves to the back before the front is replaced. The first picture
    // fills both, since there is nothing to fade from.
    back->picture = first ? picture : front->picture;
    front->picture = picture;
    shown_ = picture;
    fade_ = first ? 1 : 0;
    front->color.a = fade_;
}

void ChapterStage::onUpdate() {
    if (fade_ >= 1 || !front) return;
    // Clamped at 1, which stops further updates. With 0.6 seconds, 0.3 seconds of frames give an
    // opacity of 0.5.
    fade_ = std::min(1.0f, fade_ + kFrameTime / fadeSeconds);
    front->color.a = fade_;
}

MARUBEL_COMPONENT(ChapterStage, t.op("show", &ChapterStage::show););
