/*
 * Asks for the bought state again on each update, so a purchase shows without any notification.
 */
#include "economy/owned_mark.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "kitchen/bought_items.h"

void OwnedMark::readFields(engine::FieldReader& f) {
    f.field("item", item);
    f.object("mark", mark);
}

void OwnedMark::onUpdate() {
    if (mark) mark->setActive(kitchen::isBought(*this, item));
}

MARUBEL_COMPONENT(OwnedMark);
