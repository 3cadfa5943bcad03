/*
 * Copies one label's text to the label on its own object, looked up at each update; if either is
 * missing, nothing changes.
 */
#include "ui/text_mirror.h"

#include "engine/fields.h"
#include "engine/registry.h"

void TextMirror::readFields(engine::FieldReader& f) {
    f.component("source", source);
}

void TextMirror::onUpdate() {
    auto* own = gameObject().get<engine::Text>();
    if (own && source) own->text = source->text;
}

MARUBEL_COMPONENT(TextMirror);
