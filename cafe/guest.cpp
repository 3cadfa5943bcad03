/*
 * Turns a roster row between its typed Guest and the sixteen texts of the save. Loading starts
 * from newGuest and overwrites what the cells can supply, so an unreadable number leaves the
 * starting value in place. Saving goes through cellsOf, which writes a placeholder word for an
 * empty seat, order or bill; guestFromCells tests for the same words, so both directions must
 * change together.
 */
#include "cafe/guest.h"

#include "engine/registry.h"

namespace cafe {

namespace {

constexpr std::string_view kInside = "active";
constexpr std::string_view kAway = "not_active";
constexpr std::string_view kNoSeat = "no_chair";
constexpr std::string_view kUnpaid = "total0";
constexpr std::string_view kLocked = "locked";
constexpr std::string_view kUnlocked1 = "unlocked1";
constexpr std::string_view kUnlocked2 = "unlocked2";
constexpr std::string_view kOlderLevel = "lvl0";

// An open order slot holds its placeholder: "order1", "order2", "order3".
std::string openSlot(int slot) {
    return "order" + std::to_string(slot + 1);
}

int numberOr(const std::string& text, int fallback) {
    return engine::parseInt(text).value_or(fallback);
}

}  // namespace

// Ends the visit only: satisfaction, story level, chapter and unlock flags stay as they were.
void Guest::clearVisit() {
    inside = false;
    seat.reset();
    ordersLeft = 0;
    orders = {};
    bill.reset();
    asking.clear();
}

// Matches the whole prefix, so "npc" gives row 1 and not row 0, whose prefix is "npc2".
int rowOfPrefix(std::string_view prefix) {
    for (int r = 0; r < kGuests; ++r)
        if (kGuestPrefixes[static_cast<size_t>(r)] == prefix) return r;
    return -1;
}

// `row` indexes the prefix table directly and must be 0 to 11. Row 4 gives "evan_w_f" and starts
// at story level 1, chapter 1; rows 0 to 3 start at 0 for both.
Guest newGuest(int row) {
    const std::string prefix(kGuestPrefixes[static_cast<size_t>(row)]);
    Guest g;
    g.walkFront = prefix + "_w_f";
    g.walkBack = prefix + "_w_b";
    g.seatedFront = prefix + "_e_f";
    g.seatedBack = prefix + "_e_b";
    const bool story = row >= kFirstStoryGuest;
    g.storyLevel = story ? 1 : 0;
    g.chapter = story ? 1 : 0;
    g.unlock1 = g.unlock2 = row == kGuests - 1;
    return g;
}

GuestCells cellsOf(const Guest& g) {
    GuestCells c;
    c[kWalkFrontCell] = g.walkFront;
    c[kWalkBackCell] = g.walkBack;
    c[kSeatedFrontCell] = g.seatedFront;
    c[kSeatedBackCell] = g.seatedBack;
    c[kInsideCell] = g.inside ? kInside : kAway;
    c[kSeatCell] = g.seat ? std::to_string(*g.seat) : std::string(kNoSeat);
    c[kOrdersLeftCell] = std::to_string(g.ordersLeft);
    for (int s = 0; s < kOrderSlots; ++s)
        c[kFirstOrderCell + s] = g.orders[s].empty() ? openSlot(s) : g.orders[s];
    // A bill of 0 is written as "0", which stays distinct from no bill at all.
    c[kBillCell] = g.bill ? std::to_string(*g.bill) : std::string(kUnpaid);
    c[kSatisfactionCell] = std::to_string(g.satisfaction);
    // The mark is written back as it was read, so it lasts through saves for as long as olderLevel
    // is set.
    c[kStoryLevelCell] = g.olderLevel ? std::string(kOlderLevel) : std::to_string(g.storyLevel);
    c[kChapterCell] = std::to_string(g.chapter);
    c[kUnlock1Cell] = g.unlock1 ? kUnlocked1 : kLocked;
    c[kUnlock2Cell] = g.unlock2 ? kUnlocked2 : kLocked;
    return c;
}

Guest guestFromCells(int row, const GuestCells& c, std::vector<std::string>* problems) {
    Guest g = newGuest(row);
    if (c[kWalkFrontCell] != g.walkFront || c[kWalkBackCell] != g.walkBack ||
        c[kSeatedFrontCell] != g.seatedFront || c[kSeatedBackCell] != g.seatedBack)
        problems->push_back("names other pictures ('" + c[kWalkFrontCell] +
                            "', ...); its own are used");
    g.inside = c[kInsideCell] == kInside;
    // Seats run from 0 to 11: "12" is reported and leaves the guest without a seat, which the last
    // check below relies on.
    if (auto seat = engine::parseInt(c[kSeatCell]); seat && *seat >= 0 && *seat < kGuests)
        g.seat = *seat;
    else if (c[kSeatCell] != kNoSeat)
        problems->push_back("has no readable seat ('" + c[kSeatCell] + "')");
    g.ordersLeft = numberOr(c[kOrdersLeftCell], g.ordersLeft);
    for (int s = 0; s < kOrderSlots; ++s) {
        const std::string& order = c[kFirstOrderCell + s];
        g.orders[s] = order == openSlot(s) ? "" : order;
    }
    if (c[kBillCell] != kUnpaid)
        if (auto bill = engine::parseInt(c[kBillCell])) g.bill = *bill;
    g.satisfaction = numberOr(c[kSatisfactionCell], g.satisfaction);
    g.olderLevel = c[kStoryLevelCell] == kOlderLevel;
    g.storyLevel = numberOr(c[kStoryLevelCell], g.storyLevel);
    g.chapter = numberOr(c[kChapterCell], g.chapter);
    g.unlock1 = c[kUnlock1Cell] == kUnlocked1;
    g.unlock2 = c[kUnlock2Cell] == kUnlocked2;
    // Play never keeps a guest inside without a seat: such a visit cannot go on.
    if (g.inside && !g.seat) {
        problems->push_back("is inside without a seat; the visit is cleared");
        // Comes after the cells are read, since it must wipe the orders and bill just loaded; the
        // progress survives.
        g.clearVisit();
    }
    return g;
}

}  // namespace cafe
