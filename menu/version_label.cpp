#include "menu/version_label.h"

#include <build_settings.h>

#include <string>

#include "engine/registry.h"
#include "engine/widgets.h"

void VersionLabel::onCreate() {
    if (auto* label = gameObject().get<engine::Text>())
        label->text = std::string("Version ") + build_settings::kVersion;
}

MARUBEL_COMPONENT(VersionLabel);
