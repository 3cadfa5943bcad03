// Walking in and out along the waypoint routes, and the queue of customers leaving.
#include "floor/character_script.h"

void CharacterScript::addingCharacterOut(std::string charsit1, std::string charsit2, int charaselect,
                                         int chairselect) {}
