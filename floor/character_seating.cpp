// Seating customers on their seats: after a restart for those who were inside, for those who
// came while the game was closed, and at the end of a walk in. A seated customer starts
// ordering.
#include "engine/registry.h"
#include "engine/scene.h"
#include "floor/character_script.h"

using namespace roster;

int CharacterScript::rowOfWalkFront(const std::string& name) const {
    for (int r = 0; r < kRows; ++r)
        if (character[r][kWalkFront] == name) return r;
    return -1;
}

void CharacterScript::show(int row, Column column, bool shown) {
    if (engine::GameObject* o = picture(row, column)) o->setActive(shown);
}

void CharacterScript::setPictureOrders(int row, int seat) {
    for (Column c : {kWalkFront, kWalkBack})
        if (engine::GameObject* o = picture(row, c)) o->setOrder(kSeatsTable[seat].walkerOrder);
    for (Column c : {kSeatedFront, kSeatedBack})
        if (engine::GameObject* o = picture(row, c)) o->setOrder(kSeatsTable[seat].seatedOrder);
}

// Customers who were inside when the game closed sit down again at once, on the same seat.
void CharacterScript::reseatActiveRows() {
    for (int r = 0; r < kRows; ++r)
        if (character[r][kPresence] == kActive) reseat(r);
}

void CharacterScript::reseat(int row) {
    auto seat = seatIndex(character[row][kSeat]);
    if (!seat) {
        // Play never saves an inside customer without a seat; such a visit cannot go on.
        log().line("Roster row " + std::to_string(row) + " has no readable seat ('" +
                   character[row][kSeat] + "'); the visit is cleared");
        clearVisit(character[row]);
        return;
    }
    for (int c = 0; c < kPictures; ++c)
        show(row, static_cast<Column>(c), true);
    setPictureOrders(row, *seat);
    show(row, kWalkBack, false);
    show(row, kSeatedFront, false);
    show(row, kSeatedBack, false);
    activateSitCharacter(character[row][kWalkFront], 1);
}

void CharacterScript::activateSitCharacter(std::string charaname, int preloaded) {
    const int row = rowOfWalkFront(charaname);
    if (row < 0) return;
    auto seat = seatIndex(character[row][kSeat]);
    if (!seat) return;
    show(row, kSeatedFront, true);
    show(row, kSeatedBack, true);
    if (engine::GameObject* sitting =
            picture(row, facesViewer(chair, *seat) ? kSeatedFront : kSeatedBack)) {
        sitting->setPosition(seatPosition(chair, *seat));
        if (auto* anim = sitting->get<engine::SpriteAnimation>()) anim->speed = 0;
    }
    if (engine::GameObject* walker = picture(row, kWalkFront)) walker->setPosition(kParkingSpot);
    // A customer whose first order is still open draws how many portions to order: one, or
    // two three times in ten. One who had ordered keeps the count.
    if (character[row][kOrder1] == "order1")
        character[row][kOrdersLeft] = services().random.range(0, 10) >= 7 ? "2" : "1";
    show(row, kWalkFront, false);
    SaveChara();
    if (character[row][kBill] == "total0") {
        ActivatingOrderBaloon(*seat, row, preloaded);
        return;
    }
    // Seated again after a restart with its visit already paid: it only gets up and leaves, so
    // one visit pays once. It queues from the first frame on, when the door can hear it.
    nextFrame([this, row, seat = *seat] {
        addingCharacterOut(character[row][kSeatedFront], character[row][kSeatedBack], row, seat);
    });
}

int CharacterScript::checkcustomercondition() const {
    return (charactergoingin != "none" ? 1 : 0) + (charsitL1.empty() ? 0 : 1);
}
