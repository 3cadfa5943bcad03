// One JSON line describing an object, as scripts and tests read it back.
#pragma once

#include <string>

#include "engine/game.h"
#include "engine/game_object.h"

namespace headless {

std::string dumpObject(const engine::GameObject& object, engine::Viewport viewport);

}  // namespace headless
