// Serving: a tap on a seat's balloon.
#include "floor/character_script.h"

// The balloons stay hidden until a seated customer orders, so no tap reaches a seat that has
// nothing to serve.
void CharacterScript::GiveFood(int seat) {}
