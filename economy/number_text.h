// Numbers written into labels the way the game's captions show them.
#pragma once

#include <string>

namespace economy {

// A float in its plain short form: whole values without decimals ("60", "10"), others with up
// to seven significant digits ("4.5", "0.25").
std::string plainNumber(float value);

}  // namespace economy
