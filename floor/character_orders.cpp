// Serving: a tap on a seat's balloon.
#include "floor/character_script.h"

// The balloons stay hidden until a seated customer orders, so no tap reaches a seat that has
// nothing to serve.
void CharacterScript::GiveFood(int seat) {}

void CharacterScript::ActivatingOrderBaloon(int sitposition, int characterposition, int repetition) {}
void CharacterScript::Eatthefood(int sitposition1, int characterposition1, int repetition1) {}
void CharacterScript::ActivatingPayButton(int chairposition, int characterposition) {}
void CharacterScript::activateReactBaloon(int i) {}
void CharacterScript::hideReactBaloon(int i) {}
std::vector<engine::GameObject*> CharacterScript::getActiveBaloon() const { return baloonList; }
void CharacterScript::playSound() {}
void CharacterScript::SaveCoin() {}
nrbf::SaveCoin CharacterScript::CreateSaveCoinObject() const { return {}; }
