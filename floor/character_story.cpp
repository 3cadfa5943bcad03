// Story unlocks from service: story levels, chapter balloons, the chapter start.
#include "floor/character_script.h"

void CharacterScript::ActivatingConvButton(int chairposition, int characterposition) {}
void CharacterScript::LoadYourAsyncScene(std::string lang, int story, std::string character) {}
