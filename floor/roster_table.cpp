/*
 * Fills the roster and seat tables with their new-game text and reads single cells back as
 * numbers, seats or positions. The cells are text, so the readers parse on each call and settle
 * what unreadable text means: a number or coordinate falls back to its fixed value, a seat becomes
 * no seat.
 */
#include "floor/roster_table.h"

#include "engine/registry.h"

namespace roster {

Table initialTable() {
    Table table;
    for (int r = 0; r < kRows; ++r) {
        const std::string prefix(kPrefixes[r]);
        const bool story = r >= kFirstStoryRow;
        Row& row = table[r];
        row[kWalkFront] = prefix + "_w_f";
        row[kWalkBack] = prefix + "_w_b";
        row[kSeatedFront] = prefix + "_e_f";
        row[kSeatedBack] = prefix + "_e_b";
        clearVisit(row);
        row[kSatisfaction] = "0";
        row[kStoryLevel] = story ? "1" : "0";
        row[kChapter] = story ? "1" : "0";
        row[kUnlock1] = "locked";
        row[kUnlock2] = "locked";
    }
    // The loop has just locked this row too, so its flags can only be set afterwards.
    table[kRows - 1][kUnlock1] = "unlocked1";
    table[kRows - 1][kUnlock2] = "unlocked2";
    return table;
}

void clearVisit(Row& row) {
    row[kPresence] = kNotActive;
    row[kSeat] = kNoChair;
    row[kOrdersLeft] = "0";
    row[kOrder1] = "order1";
    row[kOrder2] = "order2";
    row[kOrder3] = "order3";
    row[kBill] = "total0";
}

// Damaged text in row 5's kChapter reads as 1, its starting value; a cleared kBill holds "total0",
// a number in neither table, and reads as 0.
int cellNumber(const Table& table, int row, Column column) {
    if (auto n = engine::parseInt(table[row][column])) return *n;
    return engine::parseInt(initialTable()[row][column]).value_or(0);
}

std::optional<int> seatIndex(std::string_view cell) {
    auto n = engine::parseInt(cell);
    // With 12 seats, "11" passes, while "12", "-1" and "no_chair" give nothing.
    if (!n || *n < 0 || *n >= kSeats) return std::nullopt;
    return n;
}

SeatTable initialSeatTable() {
    SeatTable seats;
    for (int s = 0; s < kSeats; ++s) {
        const Seat& fixed = kSeatsTable[s];
        seats[s] = {std::string(fixed.object), std::string(fixed.orientation), std::string(fixed.x),
                    std::string(fixed.y)};
    }
    return seats;
}

// The seat must already be within 0 to 11, as seatIndex ensures. Each coordinate falls back alone:
// an unreadable x at seat 3 gives 1.49 and keeps the stored y.
engine::Vec3 seatPosition(const SeatTable& seats, int seat) {
    const Seat& fixed = kSeatsTable[seat];
    float x =
        engine::parseFloat(seats[seat][kSeatX]).value_or(engine::parseFloat(fixed.x).value_or(0));
    float y =
        engine::parseFloat(seats[seat][kSeatY]).value_or(engine::parseFloat(fixed.y).value_or(0));
    return {x, y, 0};
}

bool facesViewer(const SeatTable& seats, int seat) {
    return seats[seat][kOrientation] == "1";
}

}  // namespace roster
