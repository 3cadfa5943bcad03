// The fixed words of the kitchen panel and the unlock banner (title, filter tabs, make buttons,
// notices) are word lists in the scene (LabelWords); the kitchen has them follow the language
// whenever it translates its food names.
#pragma once

#include "engine/scene.h"

namespace kitchen {

void translatePanelWords(const engine::Scene& scene);

}  // namespace kitchen
