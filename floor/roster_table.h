// The fixed data of the café floor: the rows and columns of the customer roster with their
// values on a new game, the seats with their positions and drawing orders, and the two fixed
// points of the floor. Every part of the café floor reads cells through these names.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace roster {

inline constexpr int kRows = 12;
inline constexpr int kColumns = 16;
inline constexpr int kSeats = 12;
inline constexpr int kPictures = 4;  // columns 0 to 3 name the row's pictures
inline constexpr int kFirstStoryRow = 4;

// Picture prefixes by row: four generic customers, then the eight story characters.
inline constexpr std::array<std::string_view, kRows> kPrefixes = {
    "npc2", "npc",  "npc4", "npc3",   "evan",  "momo",
    "yuko", "udin", "dona", "stefan", "tania", "alan"};

enum Column : int {
    kWalkFront = 0,
    kWalkBack = 1,
    kSeatedFront = 2,
    kSeatedBack = 3,
    kPresence = 4,
    kSeat = 5,
    kOrdersLeft = 6,
    kOrder1 = 7,
    kOrder2 = 8,
    kOrder3 = 9,
    kBill = 10,
    kSatisfaction = 11,
    kStoryLevel = 12,
    kChapter = 13,
    kUnlock1 = 14,
    kUnlock2 = 15,
};

inline constexpr std::string_view kActive = "active";
inline constexpr std::string_view kNotActive = "not_active";
inline constexpr std::string_view kNoChair = "no_chair";

using Row = std::array<std::string, kColumns>;
using Table = std::array<Row, kRows>;

// The roster of a new game. Alan starts with both unlock flags set.
Table initialTable();
// The visit columns (presence to bill) of a customer who is away.
void clearVisit(Row& row);

// A cell read as a whole number; text that is not one reads as the cell's value in the initial
// table, so a damaged save never stops play and never invents progress.
int cellNumber(const Table& table, int row, Column column);

// A seat's index from its roster cell, when the cell names a seat that exists.
std::optional<int> seatIndex(std::string_view cell);

struct Seat {
    std::string_view object;       // the seat's object in the café scene, "chair_1_1" ...
    std::string_view orientation;  // "1": facing the viewer, the seated-front picture is used
    std::string_view x, y;         // where the seated picture is placed, as the table holds it
    int walkerOrder;               // drawing order of the walking pictures of its customer
    int seatedOrder;               // drawing order of the seated pictures
};

inline constexpr std::array<Seat, kSeats> kSeatsTable = {{
    {"chair_1_1", "1", "0.95", "0.64", 0, 2},
    {"chair_1_2", "1", "-0.22", "0.0", 0, 9},
    {"chair_1_3", "1", "-1.41", "-0.6", 0, 16},
    {"chair_1_4", "2", "1.49", "0.33", 21, 6},
    {"chair_1_5", "2", "0.35", "-0.32", 21, 13},
    {"chair_1_6", "2", "-0.85", "-0.92", 21, 20},
    {"chair_1_7", "1", "1.74", "-0.88", 21, 24},
    {"chair_1_8", "2", "2.30", "-1.20", 29, 28},
    {"chair_1_9", "1", "0.59", "-1.63", 21, 31},
    {"chair_1_10", "2", "1.13", "-1.99", 29, 35},
    {"chair_1_11", "1", "-0.77", "-2.25", 21, 38},
    {"chair_1_12", "2", "-0.22", "-2.58", 36, 46},
}};

// The seat table as the roster keeps it: object name, orientation, x, y, all as text.
enum SeatColumn : int { kSeatObject = 0, kOrientation = 1, kSeatX = 2, kSeatY = 3 };
using SeatRow = std::array<std::string, 4>;
using SeatTable = std::array<SeatRow, kSeats>;
SeatTable initialSeatTable();
// Where a seat's customer sits; a coordinate that is not a number reads as the fixed table's.
engine::Vec3 seatPosition(const SeatTable& seats, int seat);
bool facesViewer(const SeatTable& seats, int seat);

// Where walkers start and end (outside the door) and where unused pictures wait (off screen).
inline constexpr engine::Vec3 kDoorPoint{3.42f, 2.32f, 0};
inline constexpr engine::Vec3 kParkingSpot{7.19f, -1.72f, 0};

}  // namespace roster
