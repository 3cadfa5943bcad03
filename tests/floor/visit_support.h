// Helpers for the tests that follow customers' visits through the real café "Level1": customers
// seated in a chosen state, foods cooked through the production bar, what a seat's balloon asks.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cafe/food_catalogue.h"
#include "tests/cafe/cafe_test_support.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace visittest {

using cafetest::floorOf;
using kitchentest::bar;
using kitchentest::counter;
using kitchentest::text;

constexpr int kCookFrames = 358;

// Roster rows used by the tests.
constexpr int kNpc = 1;   // a generic customer, pictures "npc_..."
constexpr int kNpc2 = 0;  // another, pictures "npc2_..."
constexpr int kEvan = 4;
constexpr int kMomo = 5;
constexpr int kAlan = 11;

// A roster record holding the initial table, for a test to change before the café starts.
inline nrbf::SaveChara initialRecord() {
    return cafe::newRosterRecord();
}

// The record's list of a roster row.
inline std::vector<std::optional<std::string>>& rowOf(nrbf::SaveChara& record, int row) {
    nrbf::Texts* lists[] = {&record.npc1, &record.npc2,   &record.npc3,  &record.npc4,
                            &record.evan, &record.momo,   &record.yuko,  &record.udin,
                            &record.dona, &record.stefan, &record.tania, &record.alan};
    return **lists[row];
}

// Marks a row of a record as seated on `seat`, as the game saves a customer inside.
inline void seatIn(nrbf::SaveChara& record, int row, int seat) {
    rowOf(record, row)[cafe::kInsideCell] = "active";
    rowOf(record, row)[cafe::kSeatCell] = std::to_string(seat);
}

// No one else walks in: the test's customers are the only ones.
inline void stopArrivals(headless::Host& h) {
    CharacterScript& floor = floorOf(h);
    floor.stopSequence(floor.co);
}

// Seats a customer as an arrival does at the end of its walk, then gives it `orders` portions
// to order (the seating draws a count of its own).
inline void seat(headless::Host& h, int row, int seatIndex, int orders, int preloaded = 1) {
    CharacterScript& floor = floorOf(h);
    floor.roster()[row].inside = true;
    floor.roster()[row].seat = seatIndex;
    floor.activateSitCharacter(cafetest::live(floor)[row][cafe::kWalkFrontCell], preloaded);
    floor.roster()[row].ordersLeft = orders;
}

inline std::string balloonName(int seatIndex) {
    return "baloon" + std::to_string(seatIndex + 1);
}

// What a seat's balloon asks for, or "" while it is hidden.
inline std::string request(headless::Host& h, int seatIndex) {
    engine::GameObject* balloon = h.object(balloonName(seatIndex));
    if (!balloon->activeSelf()) return "";
    return engine::pictureOf(*balloon->child(0));
}

// The plate on a seat's table: the food shown, or "" while it is hidden.
inline std::string plate(headless::Host& h, int seatIndex) {
    engine::GameObject* o = h.object("foodeat" + std::to_string(seatIndex + 1));
    return o->activeSelf() ? engine::pictureOf(*o) : "";
}

inline std::string tapBalloon(headless::Host& h, int seatIndex) {
    return h.tap(balloonName(seatIndex));
}

// Asks the production bar for a food and waits until every cooking asked for has landed.
inline void cook(headless::Host& h, const std::string& food) {
    ASSERT_EQ(kitchentest::request(h, food), "");
    for (int i = 0; i < 20 * kCookFrames && !bar(h).queued().empty(); ++i)
        h.frames(1);
    ASSERT_TRUE(bar(h).queued().empty());
}

// Runs until a seat's balloon asks for something (at most `seconds`); "" if it never does.
inline std::string waitForRequest(headless::Host& h, int seatIndex, double seconds = 30) {
    for (int i = 0; i < seconds * 60 && request(h, seatIndex).empty(); ++i)
        h.frames(1);
    return request(h, seatIndex);
}

inline int price(const std::string& food) {
    return cafe::findFood(food)->price;
}

}  // namespace visittest
