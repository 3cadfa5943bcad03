// The roster's save file and its single-cell operations.
#include <array>

#include "floor/character_script.h"
#include "state/save_store.h"

using namespace roster;

namespace {

// The record's lists by roster row; the first four are named npc1 to npc4 in row order.
constexpr std::array<nrbf::Texts nrbf::SaveChara::*, kRows> kLists = {
    &nrbf::SaveChara::npc1,   &nrbf::SaveChara::npc2,  &nrbf::SaveChara::npc3,
    &nrbf::SaveChara::npc4,   &nrbf::SaveChara::evan,  &nrbf::SaveChara::momo,
    &nrbf::SaveChara::yuko,   &nrbf::SaveChara::udin,  &nrbf::SaveChara::dona,
    &nrbf::SaveChara::stefan, &nrbf::SaveChara::tania, &nrbf::SaveChara::alan};

// Copies a saved list over a row. Records written before a character existed lack its list;
// a list shorter than a row, or a cell saved as null, leaves those cells as they are.
void readRow(const nrbf::Texts& list, Row& row) {
    if (!list) return;
    for (size_t c = 0; c < row.size() && c < list->size(); ++c)
        if ((*list)[c]) row[c] = *(*list)[c];
}

}  // namespace

void CharacterScript::LoadChara() {
    state::SaveStore store(*this);
    if (auto record = store.load<nrbf::SaveChara>())
        for (int r = 0; r < kRows; ++r)
            readRow((*record).*kLists[r], character[r]);
    reseatActiveRows();
}

void CharacterScript::SaveChara() {
    state::SaveStore store(*this);
    store.save(CreateSaveCharaObject());
}

nrbf::SaveChara CharacterScript::CreateSaveCharaObject() const {
    nrbf::SaveChara record;
    for (int r = 0; r < kRows; ++r)
        record.*kLists[r] =
            std::vector<std::optional<std::string>>(character[r].begin(), character[r].end());
    return record;
}

int CharacterScript::getStory(int characterdefaultindex) const {
    if (characterdefaultindex < 0 || characterdefaultindex >= kRows) return 0;
    return cellNumber(character, characterdefaultindex, kChapter);
}

void CharacterScript::setUnlock1(std::string nameunlock1) {
    for (Row& row : character) {
        log().line("SETUNLOCK 1 " + row[kWalkFront]);
        if (row[kWalkFront].find(nameunlock1) == std::string::npos) continue;
        row[kUnlock1] = "unlocked1";
        log().line("UNLOCK 1 COMPLETE");
    }
}

void CharacterScript::setUnlock2(std::string nameunlock2) {
    for (Row& row : character)
        if (row[kWalkFront].find(nameunlock2) != std::string::npos) row[kUnlock2] = "unlocked2";
}
