// Walking in and out along the waypoint routes, and the queue of customers leaving.
//
// The routes lead round the tables and the counter; a walker goes straight from waypoint to
// waypoint and lands exactly on each, because the next step and the drawing order are chosen
// by comparing the walker's position and target with the stored waypoints.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "floor/character_script.h"
#include "floor/sliding_script.h"

using cafe::kDoorPoint;
using cafe::kParkingSpot;
using cafe::kSeats;
using engine::Vec2;

namespace {

constexpr float kWalkAnimationSpeed = 0.25f;

// Waypoints of the walk in from the door point, by seat.
constexpr Vec2 kEntry{2.0f, 1.61f}, kEntryLeft{2.0f, 1.8f}, kCounterEnd{-0.41f, 0.98f};
constexpr Vec2 kMiddle{1.29f, -0.19f}, kCrossing{0.57f, -0.85f}, kRightAisle{2.03f, -1.72f};
// Heading for it, the customer of seat 3 turns its back: that seat faces away.
constexpr Vec2 kTurnAway{1.99f, 0.06f};

constexpr std::array<Vec2, 2> kIn0{{kEntry, {0.74f, 1.02f}}};
constexpr std::array<Vec2, 2> kIn1{{kEntry, {-0.82f, 0.21f}}};
constexpr std::array<Vec2, 2> kIn2{{kEntryLeft, {-1.89f, -0.1f}}};
constexpr std::array<Vec2, 4> kIn3{{kEntry, kCounterEnd, kMiddle, kTurnAway}};
constexpr std::array<Vec2, 4> kIn4{{kEntry, kCounterEnd, kMiddle, {0.78f, -0.66f}}};
constexpr std::array<Vec2, 4> kIn5{{kEntry, kCounterEnd, kMiddle, {-0.5f, -1.32f}}};
constexpr std::array<Vec2, 4> kIn6{{kEntry, kCounterEnd, kMiddle, {1.44f, -0.53f}}};
constexpr std::array<Vec2, 5> kIn7{{kEntry, kCounterEnd, kMiddle, kCrossing, kRightAisle}};
constexpr std::array<Vec2, 4> kIn8{{kEntry, kCounterEnd, kMiddle, {0.0f, -1.47f}}};
constexpr std::array<Vec2, 6> kIn9{
    {kEntry, kCounterEnd, kMiddle, kCrossing, kRightAisle, {1.68f, -1.96f}}};
constexpr std::array<Vec2, 4> kIn10{{kEntry, kCounterEnd, kMiddle, {-1.3f, -2.02f}}};
constexpr std::array<Vec2, 5> kIn11{
    {kEntry, kCounterEnd, kMiddle, {-0.53f, -1.6f}, {-0.4f, -2.41f}}};

constexpr std::array<std::span<const Vec2>, kSeats> kRoutesIn = {
    kIn0, kIn1, kIn2, kIn3, kIn4, kIn5, kIn6, kIn7, kIn8, kIn9, kIn10, kIn11};

// Waypoints of the walk out, door side first; the walker takes them backwards from the seat.
constexpr Vec2 kRightWall{2.82f, 0.19f};
constexpr Vec2 kBackAisle{0.9f, -1.16f}, kBackRight{2.0f, -2.21f}, kBackSeat9{1.49f, -2.01f};
constexpr Vec2 kFrontAisle{-0.48f, -1.71f}, kFrontSeat11{0.7f, -2.7f};

constexpr std::array<Vec2, 2> kOut0{{kEntry, {0.74f, 1.02f}}};
constexpr std::array<Vec2, 2> kOut1{{kEntry, {-0.82f, 0.21f}}};
constexpr std::array<Vec2, 2> kOut2{{kEntryLeft, {-1.89f, -0.1f}}};
constexpr std::array<Vec2, 3> kOut3{{kEntry, kRightWall, kTurnAway}};
constexpr std::array<Vec2, 3> kOut4{{kEntry, kRightWall, {0.78f, -0.66f}}};
constexpr std::array<Vec2, 3> kOut5{{kEntry, kRightWall, {-0.5f, -1.32f}}};
constexpr std::array<Vec2, 3> kOut6{{kEntry, kRightWall, {1.44f, -0.53f}}};
constexpr std::array<Vec2, 3> kOut7{{kEntry, kRightWall, {2.7f, -1.08f}}};
constexpr std::array<Vec2, 3> kOut8{{kEntry, kRightWall, {0.0f, -1.47f}}};
constexpr std::array<Vec2, 5> kOut9{{kEntry, kRightWall, kBackAisle, kBackRight, kBackSeat9}};
constexpr std::array<Vec2, 3> kOut10{{kEntry, kRightWall, {-1.3f, -2.02f}}};
constexpr std::array<Vec2, 4> kOut11{{kEntry, kRightWall, kFrontAisle, kFrontSeat11}};

constexpr std::array<std::span<const Vec2>, kSeats> kRoutesOut = {
    kOut0, kOut1, kOut2, kOut3, kOut4, kOut5, kOut6, kOut7, kOut8, kOut9, kOut10, kOut11};

constexpr Vec2 flat(engine::Vec3 p) {
    return {p.x, p.y};
}
constexpr engine::Vec3 world(Vec2 p) {
    return {p.x, p.y, 0};
}

// The walker in is drawn behind the counter and the first tables until it passes them; where
// no rule names the waypoint it keeps the order of its seat.
int orderWalkingIn(Vec2 target, int remembered) {
    if (target == kEntry || target == kCounterEnd) return 0;
    if (target == kMiddle) return 7;
    if (target == kRightAisle) return 29;
    return remembered;
}

// The walker out takes the order of each part of the room it passes through; the door side
// and the right wall also become the order it keeps.
int orderWalkingOut(Vec2 target, int& remembered) {
    if (target == kEntry || target == kEntryLeft) return remembered = 0;
    if (target == kRightWall) return remembered = 22;
    if (target == kBackRight || target == kBackSeat9) return 29;
    if (target == kFrontAisle || target == kFrontSeat11) return 36;
    return remembered;
}

void setAnimation(engine::GameObject& walker, const std::string& animation) {
    if (auto* anim = walker.get<engine::SpriteAnimation>()) {
        anim->animation = animation;
        anim->speed = kWalkAnimationSpeed;
    }
}

}  // namespace

// The chosen customer appears at the door, facing the room, and heads for its seat.
void CharacterScript::startWalkIn(int row, int seat) {
    for (int p = 0; p < kPictures; ++p)
        show(row, static_cast<Picture>(p), true);
    setPictureOrders(row, seat);
    charactergoingin = guest(row).walkFront;
    posisi = 0;
    routeIn.assign(kRoutesIn[seat].begin(), kRoutesIn[seat].end());
    if (engine::GameObject* walker = picture(row, kWalkFront)) {
        sortingorderin = walker->order();
        setAnimation(*walker, charactergoingin);
        walker->setPosition(kDoorPoint);
    }
    show(row, kWalkBack, false);
    show(row, kSeatedFront, false);
    show(row, kSeatedBack, false);
}

void CharacterScript::walkIn() {
    if (charactergoingin == "none" || posisi >= static_cast<int>(routeIn.size())) return;
    const int row = rowOfWalkFront(charactergoingin);
    engine::GameObject* walker = row >= 0 ? picture(row, kWalkFront) : nullptr;
    if (!walker) {
        // A scene without the walking picture: the customer is at its seat at once.
        activateSitCharacter(charactergoingin, 0);
        charactergoingin = "none";
        return;
    }
    const Vec2 target = routeIn[posisi];
    if (target == kTurnAway) {
        log().line("PASS THIS WAY");
        std::string back = charactergoingin;
        if (const size_t front = back.rfind("_f"); front != std::string::npos)
            back.replace(front, 2, "_b");
        if (auto* anim = walker->get<engine::SpriteAnimation>()) anim->animation = back;
    } else {
        walker->setOrder(orderWalkingIn(target, sortingorderin));
    }
    walker->setPosition(engine::moveTowards(walker->position(), world(target), speed * kFrameTime));
    if (flat(walker->position()) != target) return;
    if (posisi < static_cast<int>(routeIn.size()) - 1) {
        ++posisi;
        return;
    }
    log().line("POSISIF");
    activateSitCharacter(charactergoingin, 0);
    sortingorderin = 0;
    charactergoingin = "none";
}

void CharacterScript::addingCharacterOut(std::string charsit1, std::string charsit2,
                                         int charaselect, int chairselect) {
    charsitL1.push_back(std::move(charsit1));
    charsitL2.push_back(std::move(charsit2));
    charsitselectL.push_back(charaselect);
    chairselectL.push_back(chairselect);
    startLeaver();
}

// The head of the leave queue gets up, unless someone is still walking out: then it follows
// when that walker is through the door.
void CharacterScript::startLeaver() {
    if (charactergoingout != "none" || charsitselectL.empty()) return;
    const int row = charsitselectL.front();
    const int seat = chairselectL.front();
    if (row < 0 || row >= cafe::kGuests || seat < 0 || seat >= kSeats) {
        // Nobody can walk out of a seat that does not exist; the queue must not wait on it.
        popLeaver();
        startLeaver();
        return;
    }
    for (Picture p : {kSeatedFront, kSeatedBack})
        if (engine::GameObject* o = picture(row, p)) {
            o->setPosition(kParkingSpot);
            o->setActive(false);
        }
    show(row, kWalkBack, true);
    routeOut.assign(1, flat(kDoorPoint));
    routeOut.insert(routeOut.end(), kRoutesOut[seat].begin(), kRoutesOut[seat].end());
    std::reverse(routeOut.begin(), routeOut.end());
    posisiKeluar = 1;
    charactergoingout = guest(row).walkBack;
    if (engine::GameObject* walker = picture(row, kWalkBack)) {
        walker->setPosition(world(routeOut.front()));
        sortingorderout = walker->order();
        setAnimation(*walker, charactergoingout);
    }
    if (door_) door_->slideLonger();
}

void CharacterScript::walkOut() {
    if (charactergoingout == "none") return;
    const int row = charsitselectL.empty() ? -1 : charsitselectL.front();
    engine::GameObject* walker =
        row >= 0 && row < cafe::kGuests ? picture(row, kWalkBack) : nullptr;
    if (!walker) {
        clearLeaver();
        return;
    }
    const Vec2 target = routeOut[posisiKeluar];
    walker->setOrder(orderWalkingOut(target, sortingorderout));
    walker->setPosition(
        engine::moveTowards(walker->position(), world(target), speedout * kFrameTime));
    if (flat(walker->position()) != target) return;
    log().line("POSISISEKARANG" + std::to_string(posisiKeluar));
    if (posisiKeluar < static_cast<int>(routeOut.size()) - 1) {
        ++posisiKeluar;
        log().line("POSISIKELUAR" + std::to_string(posisiKeluar));
        return;
    }
    clearLeaver();
}

// At the door the visit ends: the customer is away again and keeps only its lasting progress.
void CharacterScript::clearLeaver() {
    for (int r = 0; r < cafe::kGuests; ++r)
        if (guest(r).walkBack == charactergoingout) {
            guest(r).clearVisit();
            if (engine::GameObject* walker = picture(r, kWalkBack)) {
                walker->setPosition(kParkingSpot);
                walker->setActive(false);
            }
        }
    popLeaver();
    charactergoingout = "none";
    SaveChara();
    startLeaver();
}

void CharacterScript::popLeaver() {
    if (charsitL1.empty()) return;
    charsitL1.erase(charsitL1.begin());
    charsitL2.erase(charsitL2.begin());
    charsitselectL.erase(charsitselectL.begin());
    chairselectL.erase(chairselectL.begin());
}
