// The café's twelve seats: where each seated guest is placed and drawn, the seat objects of the
// café scene, and the two fixed points of the floor (outside the door, and where unused
// pictures wait off screen).
#pragma once

#include <array>
#include <string_view>

#include "engine/math.h"

namespace cafe {

inline constexpr int kSeats = 12;

struct Seat {
    std::string_view object;  // the seat's object in the café scene, "chair_1_1" ...
    bool facesViewer;         // the seated-front picture is used, else the seated-back one
    engine::Vec3 position;    // where the seated picture is placed
    int walkerOrder;          // drawing order of the walking pictures of its guest
    int seatedOrder;          // drawing order of the seated pictures
};

inline constexpr std::array<Seat, kSeats> kSeatTable = {{
    {"chair_1_1", true, {0.95f, 0.64f, 0}, 0, 2},
    {"chair_1_2", true, {-0.22f, 0.0f, 0}, 0, 9},
    {"chair_1_3", true, {-1.41f, -0.6f, 0}, 0, 16},
    {"chair_1_4", false, {1.49f, 0.33f, 0}, 21, 6},
    {"chair_1_5", false, {0.35f, -0.32f, 0}, 21, 13},
    {"chair_1_6", false, {-0.85f, -0.92f, 0}, 21, 20},
    {"chair_1_7", true, {1.74f, -0.88f, 0}, 21, 24},
    {"chair_1_8", false, {2.30f, -1.20f, 0}, 29, 28},
    {"chair_1_9", true, {0.59f, -1.63f, 0}, 21, 31},
    {"chair_1_10", false, {1.13f, -1.99f, 0}, 29, 35},
    {"chair_1_11", true, {-0.77f, -2.25f, 0}, 21, 38},
    {"chair_1_12", false, {-0.22f, -2.58f, 0}, 36, 46},
}};

// Where walkers start and end (outside the door) and where unused pictures wait (off screen).
inline constexpr engine::Vec3 kDoorPoint{3.42f, 2.32f, 0};
inline constexpr engine::Vec3 kParkingSpot{7.19f, -1.72f, 0};

}  // namespace cafe
