// The fixed words of the kitchen panel and the unlock banner (title, filter tabs, the make
// buttons, the counter-full notice), in English or Indonesian. The kitchen writes them with the
// food names whenever it translates its list.
#pragma once

#include "engine/scene.h"

namespace kitchen {

void translatePanelWords(engine::Scene& scene, int lang);

}  // namespace kitchen
