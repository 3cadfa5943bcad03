// A component the café's scenes may carry next to the red dots; it has no behaviour of its own
// (the red-dot controller keeps the states and their save).
#pragma once

#include "engine/component.h"

class dotsave : public engine::Component {};
