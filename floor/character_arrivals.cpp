// Arrivals: the arrival and customer-limit sequences, offline arrivals, rush hour.
#include "floor/character_script.h"

void CharacterScript::CharacterIn() {}
void CharacterScript::MaxiCustomer() {}
void CharacterScript::activaterushhour() {}
