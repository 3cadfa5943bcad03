// Arrivals: the arrival and customer-limit sequences, offline arrivals, rush hour.
#include <array>
#include <string>
#include <vector>

#include "cafe/away_report.h"
#include "cafe/model_of.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "floor/character_script.h"
#include "floor/sliding_script.h"
#include "floor/time_stamp.h"

using cafe::kFirstStoryGuest;
using cafe::kGuests;
using cafe::kSeats;

namespace {

constexpr double kFirstArrivalWait = 20.0;
constexpr double kCustomerLimitWait = 30.0;
constexpr double kRushLength = 15.0;
constexpr float kWalkSpeed = 1.5f, kRushWalkSpeed = 5.0f;
constexpr int kOfflineSecondsPerArrival = 20;
constexpr int kOfflineSecondsForAll = 260;  // from here on every seat is taken

// A story character may visit once the chapter counter of the character before it has reached
// a value: Evan always, Momo after Evan's second chapter, and so on.
struct Gate {
    int row;         // whose counter opens it; -1 for always open
    int minCounter;  // the counter it needs
};
constexpr std::array<Gate, kGuests - kFirstStoryGuest> kGates = {{
    {-1, 0},  // Evan
    {4, 3},   // Momo: Evan's counter
    {7, 3},   // Yuko: Udin's
    {5, 3},   // Udin: Momo's
    {5, 5},   // Dona: Momo's
    {7, 5},   // Stefan: Udin's
    {9, 3},   // Tania: Stefan's
    {10, 4},  // Alan: Tania's
}};

bool isStory(int row) {
    return row >= kFirstStoryGuest;
}

bool gateOpen(const cafe::Roster& roster, int row) {
    if (!isStory(row)) return true;
    const Gate& gate = kGates[row - kFirstStoryGuest];
    return gate.row < 0 || roster[gate.row].chapter >= gate.minCounter;
}

}  // namespace

// One arrival attempt per run; each run starts the next, so the handle always names the wait
// still to come and rush hour can stop it.
void CharacterScript::CharacterIn() {
    const bool first = firstcharacterIn < 1;
    co = after(first ? kFirstArrivalWait : delayrush, [this, first] {
        if (first) ++firstcharacterIn;
        const int row = chooseArrival(false);
        if (row >= 0) startWalkIn(row, *guest(row).seat);
        CharacterIn();
    });
}

// Every 30 s outside rush hour the café's customer limit is drawn again, and the courier is
// asked to come.
void CharacterScript::MaxiCustomer() {
    after(kCustomerLimitWait, [this] {
        if (rushhour == 0) {
            maximalchar = services().random.range(1, kGuests);
            log().line("CALLED MAXI");
            engine::callOperation(mainCamera, "deliveryscript.startdelivery");
        }
        MaxiCustomer();
    });
}

// The seats whose chair stands in the café: the first ones and those bought with their tables.
int CharacterScript::seatsPresent() const {
    const cafe::RoomUpgrades& room = cafe::modelOf(*this).roomUpgrades();
    int present = 0;
    for (const std::string& name : chairList)
        present += room.chairStands(name);
    return present;
}

std::vector<int> CharacterScript::freeSeats() const {
    const cafe::RoomUpgrades& room = cafe::modelOf(*this).roomUpgrades();
    std::vector<int> free;
    for (int s = 0; s < kSeats; ++s) {
        if (!room.chairStands(chairList[s])) continue;
        if (roster().rowAtSeat(s) < 0) free.push_back(s);
    }
    return free;
}

// Room for one more: fewer customers inside than the rows whose gate is open, the seats
// present, and (except for an offline arrival) the drawn customer limit.
bool CharacterScript::roomForOneMore(bool offline) const {
    int active = 0, activeClosed = 0;
    for (int r = 0; r < kGuests; ++r)
        if (guest(r).inside) {
            ++active;
            activeClosed += !gateOpen(roster(), r);
        }
    return active < kGuests - activeClosed && active < seatsPresent() &&
           (offline || active < maximalchar);
}

// An away customer who may come, or -1. Customers whose gate is closed stay away; a story
// character is preferred while none is inside, unless `preferStory` is off.
int CharacterScript::pickCustomer(bool preferStory) {
    std::vector<int> candidates, storyCandidates;
    bool storyInside = false;
    for (int r = 0; r < kGuests; ++r) {
        if (guest(r).inside) {
            storyInside = storyInside || isStory(r);
        } else if (gateOpen(roster(), r)) {
            candidates.push_back(r);
            if (isStory(r)) storyCandidates.push_back(r);
        }
    }
    if (candidates.empty()) return -1;
    const std::vector<int>& pool =
        preferStory && !storyCandidates.empty() && !storyInside ? storyCandidates : candidates;
    return pool[services().random.range(0, static_cast<int>(pool.size()))];
}

// Picks who comes and where they sit, marks them inside and returns their row, or -1 when the
// café is full or nobody may come. An offline arrival ignores the drawn customer limit, has no
// preference for story characters and does not open the door.
int CharacterScript::chooseArrival(bool offline) {
    const std::vector<int> free = freeSeats();
    if (!roomForOneMore(offline) || free.empty()) {
        log().line("PENUH");
        return -1;
    }
    const int row = pickCustomer(!offline);
    if (row < 0) {
        log().line("PENUH2");
        return -1;
    }
    if (!offline)
        if (door_) door_->slide();
    guest(row).inside = true;
    guest(row).seat = free[services().random.range(0, static_cast<int>(free.size()))];
    return row;
}

// Customers who would have come while the game was closed: one per 20 s of the time away (its
// days not counted), at most twelve, each seated at once.
void CharacterScript::offlineArrivals() {
    const auto stamp = timestamp::load(*this);
    if (!stamp) return;
    const engine::TimeSpan away = services().clock.now() - *stamp;
    const int seconds = away.seconds() + 60 * away.minutes() + 3600 * away.hours();
    const int arrivals =
        seconds < kOfflineSecondsForAll ? seconds / kOfflineSecondsPerArrival : kGuests;
    auto& report = scene().shared<cafe::AwayReport>();  // told on the welcome-back card
    for (int i = 0; i < arrivals; ++i) {
        const int row = chooseArrival(true);
        if (row < 0) continue;
        reseat(row);
        ++report.guestsSeated;
    }
}

// Rush hour: customers come every 2 s, walk faster and order and eat sooner, for 15 s and then
// until nobody walks.
void CharacterScript::activaterushhour() {
    stopSequence(co);
    speed = speedout = kRushWalkSpeed;
    maximalchar = kSeats - 1;
    rushhour = 1;
    delayrush = 2;
    delayeat = 3;
    delayorder = 1;
    delayorder1 = 1;
    CharacterIn();
    after(kRushLength, [this] { endOfRush(); });
}

void CharacterScript::endOfRush() {
    if (charactergoingin != "none" || charactergoingout != "none") {
        nextFrame([this] { endOfRush(); });
        return;
    }
    speed = speedout = kWalkSpeed;
    rushhour = 0;
    delayrush = 10;
    delayeat = 12;
    delayorder = 7;
    delayorder1 = 4;
}
