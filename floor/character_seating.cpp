// Seating customers on their seats: after a restart for those who were inside, for those who
// came while the game was closed, and at the end of a walk in. A seated customer starts
// ordering.
#include "engine/registry.h"
#include "engine/scene.h"
#include "floor/character_script.h"

using cafe::kSeatTable;

int CharacterScript::rowOfWalkFront(const std::string& name) const {
    return roster().rowOfWalkFront(name);
}

void CharacterScript::show(int row, Picture which, bool shown) {
    if (engine::GameObject* o = picture(row, which)) o->setActive(shown);
}

void CharacterScript::setPictureOrders(int row, int seat) {
    for (Picture p : {kWalkFront, kWalkBack})
        if (engine::GameObject* o = picture(row, p)) o->setOrder(kSeatTable[seat].walkerOrder);
    for (Picture p : {kSeatedFront, kSeatedBack})
        if (engine::GameObject* o = picture(row, p)) o->setOrder(kSeatTable[seat].seatedOrder);
}

// Customers who were inside when the game closed sit down again at once, on the same seat.
void CharacterScript::reseatActiveRows() {
    for (int r = 0; r < cafe::kGuests; ++r)
        if (guest(r).inside) reseat(r);
}

// The roster never keeps a guest inside without a seat.
void CharacterScript::reseat(int row) {
    const int seat = *guest(row).seat;
    for (int p = 0; p < kPictures; ++p)
        show(row, static_cast<Picture>(p), true);
    setPictureOrders(row, seat);
    show(row, kWalkBack, false);
    show(row, kSeatedFront, false);
    show(row, kSeatedBack, false);
    activateSitCharacter(guest(row).walkFront, 1);
}

void CharacterScript::activateSitCharacter(std::string charaname, int preloaded) {
    const int row = rowOfWalkFront(charaname);
    if (row < 0) return;
    cafe::Guest& g = guest(row);
    if (!g.seat) return;
    const int seat = *g.seat;
    show(row, kSeatedFront, true);
    show(row, kSeatedBack, true);
    if (engine::GameObject* sitting =
            picture(row, kSeatTable[seat].facesViewer ? kSeatedFront : kSeatedBack)) {
        sitting->setPosition(kSeatTable[seat].position);
        if (auto* anim = sitting->get<engine::SpriteAnimation>()) anim->speed = 0;
    }
    if (engine::GameObject* walker = picture(row, kWalkFront))
        walker->setPosition(cafe::kParkingSpot);
    // A customer whose first order is still open draws how many portions to order: one, or
    // two three times in ten. One who had ordered keeps the count.
    if (g.orders[0].empty()) g.ordersLeft = services().random.range(0, 10) >= 7 ? 2 : 1;
    show(row, kWalkFront, false);
    SaveChara();
    if (!g.bill) {
        ActivatingOrderBaloon(seat, row, preloaded);
        return;
    }
    // Seated again after a restart with its visit already paid: it only gets up and leaves, so
    // one visit pays once. It queues from the first frame on, when the door can hear it.
    nextFrame([this, row, seat] {
        addingCharacterOut(guest(row).seatedFront, guest(row).seatedBack, row, seat);
    });
}

int CharacterScript::checkcustomercondition() const {
    return (charactergoingin != "none" ? 1 : 0) + (charsitL1.empty() ? 0 : 1);
}
