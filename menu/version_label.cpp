/*
 * Adds the build's version after the base class has rewritten the whole text, so repeated calls do
 * not pile up numbers.
 */
#include "menu/version_label.h"

#include <build_settings.h>

#include "engine/registry.h"

void VersionLabel::retranslate() {
    LabelWords::retranslate();
    label->text += std::string(" ") + build_settings::kVersion;
}

MARUBEL_COMPONENT(VersionLabel);
