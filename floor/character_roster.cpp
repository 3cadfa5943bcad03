// The roster as the café floor uses it: the café model's rows, saved after every change, and the
// story cells.
#include "cafe/model_of.h"
#include "floor/character_script.h"

cafe::Roster& CharacterScript::roster() const {
    return cafe::modelOf(*this).roster();
}

void CharacterScript::LoadChara() {
    reseatActiveRows();
}

void CharacterScript::SaveChara() {
    roster().save();
}

int CharacterScript::getStory(int characterdefaultindex) const {
    if (characterdefaultindex < 0 || characterdefaultindex >= cafe::kGuests) return 0;
    return roster()[characterdefaultindex].chapter;
}

void CharacterScript::setUnlock1(std::string nameunlock1) {
    for (cafe::Guest& g : roster().guests()) {
        log().line("SETUNLOCK 1 " + g.walkFront);
        if (g.walkFront.find(nameunlock1) == std::string::npos) continue;
        g.unlock1 = true;
        log().line("UNLOCK 1 COMPLETE");
    }
}

void CharacterScript::setUnlock2(std::string nameunlock2) {
    for (cafe::Guest& g : roster().guests())
        if (g.walkFront.find(nameunlock2) != std::string::npos) g.unlock2 = true;
}
