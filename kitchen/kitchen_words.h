// The fixed words of the kitchen panel and the unlock banner (title, filter tabs, make buttons,
// notices) are word lists in the scene (LabelWords); the kitchen has them follow the language
// whenever it translates its food names.
#pragma once

#include <initializer_list>

#include "engine/scene.h"

namespace kitchen {

// The words of every label under the given panels (a missing one is skipped).
void translatePanelWords(const engine::Scene& scene,
                         std::initializer_list<const engine::GameObject*> roots);

}  // namespace kitchen
