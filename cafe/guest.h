// One row of the café's roster: a guest of the café, its pictures, the visit under way and the
// lasting progress of its story. Four generic customers come first, then the eight story
// characters. The roster save keeps each row as sixteen texts; a Guest turns them into typed
// values once, at load, and back when it is saved.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cafe {

inline constexpr int kGuests = 12;
inline constexpr int kFirstStoryGuest = 4;
inline constexpr int kOrderSlots = 3;

// Picture prefixes by row: four generic customers, then the eight story characters.
inline constexpr std::array<std::string_view, kGuests> kGuestPrefixes = {
    "npc2", "npc",  "npc4", "npc3",   "evan",  "momo",
    "yuko", "udin", "dona", "stefan", "tania", "alan"};

// The sixteen texts of a row as the roster save keeps them.
using GuestCells = std::array<std::string, 16>;
enum GuestColumn : int {
    kWalkFrontCell = 0,
    kWalkBackCell = 1,
    kSeatedFrontCell = 2,
    kSeatedBackCell = 3,
    kInsideCell = 4,
    kSeatCell = 5,
    kOrdersLeftCell = 6,
    kFirstOrderCell = 7,
    kSecondOrderCell = 8,
    kThirdOrderCell = 9,
    kBillCell = 10,
    kSatisfactionCell = 11,
    kStoryLevelCell = 12,
    kChapterCell = 13,
    kUnlock1Cell = 14,
    kUnlock2Cell = 15,
};

struct Guest {
    // The four pictures of the guest: walking towards and away from the viewer, seated facing
    // and turned away. Fixed by the row.
    std::string walkFront, walkBack, seatedFront, seatedBack;

    // The visit.
    bool inside = false;
    std::optional<int> seat;                      // 0 to 11 while inside
    int ordersLeft = 0;                           // portions still to order
    std::array<std::string, kOrderSlots> orders;  // the foods ordered; "" while a slot is open
    std::optional<int> bill;                      // what the visit paid, once it has paid

    // The lasting progress.
    int satisfaction = 0;
    int storyLevel = 0;
    int chapter = 0;  // the chapter counter: 1 at start, then the next chapter to open
    bool unlock1 = false, unlock2 = false;  // the story foods that let satisfaction pass its caps
    // What the guest's balloon asks for now: a food, "coin" (to pay), "conv" (a chapter), or ""
    // while it asks nothing. Not saved: after a restart the guest asks again.
    std::string asking;
    // An older release wrote "lvl0" as the level before the first chapter: the next chapter
    // check starts the story anew from level 1, chapter 1.
    bool olderLevel = false;

    bool isStory() const { return walkFront.rfind("npc", 0) != 0; }
    // The guest is away: no seat, nothing ordered, nothing paid, nothing asked.
    void clearVisit();
    bool operator==(const Guest&) const = default;
};

// The row of the guest whose pictures start with `prefix` ("evan"), or -1.
int rowOfPrefix(std::string_view prefix);

// The roster row `row` of a new game. Alan starts with both unlock flags set.
Guest newGuest(int row);

// The row's texts as the save keeps them.
GuestCells cellsOf(const Guest& guest);
// The row read from saved texts: a text that holds no value of its column keeps the new game's
// value, so a damaged save never stops play and never invents progress. The pictures are always
// the row's own, and a guest inside without a seat is away. What was held back is added to
// `problems`, one phrase each.
Guest guestFromCells(int row, const GuestCells& cells, std::vector<std::string>* problems);

}  // namespace cafe
