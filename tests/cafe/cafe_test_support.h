// Helpers for the tests that play the real café scene "Level1" headless.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/registry.h"
#include "engine/scene.h"
#include "floor/character_script.h"
#include "headless/host.h"
#include "state/save_store.h"

namespace cafetest {

inline const engine::DateTime kNoon = engine::DateTime::fromCivil(2026, 1, 1, 12, 0, 0);

inline headless::HostOptions options(int width = 1080, int height = 1920) {
    headless::HostOptions o;
    o.resourceDir = MARUBEL_TEST_RES;
    o.clockStart = kNoon;
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
}

inline CharacterScript& floorOf(headless::Host& host) {
    return *host.object("Main Camera")->get<CharacterScript>();
}

// The roster of the running café as its save keeps it: sixteen texts per row.
using Table = std::array<cafe::GuestCells, cafe::kGuests>;
inline Table table(const CharacterScript& floor) {
    Table t;
    for (int r = 0; r < cafe::kGuests; ++r)
        t[r] = cafe::cellsOf(floor.roster()[r]);
    return t;
}
// A live view of a roster row as texts: every look reads the row as it is now.
class RowView {
  public:
    RowView(const CharacterScript& floor, int row) : floor_(floor), row_(row) {}
    cafe::GuestCells cells() const { return cafe::cellsOf(floor_.roster()[row_]); }
    operator cafe::GuestCells() const { return cells(); }
    std::string operator[](int column) const { return cells()[column]; }
    bool operator==(const cafe::GuestCells& other) const { return cells() == other; }

  private:
    const CharacterScript& floor_;
    int row_;
};
class TableView {
  public:
    explicit TableView(const CharacterScript& floor) : floor_(floor) {}
    RowView operator[](int row) const { return {floor_, row}; }
    operator Table() const { return table(floor_); }
    bool operator==(const Table& other) const { return table(floor_) == other; }

  private:
    const CharacterScript& floor_;
};
inline TableView live(const CharacterScript& floor) {
    return TableView(floor);
}

// A roster cell's seat, when it names one.
inline std::optional<int> seatOfCell(const std::string& cell) {
    auto seat = engine::parseInt(cell);
    if (!seat || *seat < 0 || *seat >= cafe::kSeats) return std::nullopt;
    return seat;
}
// The visit cells of a guest who is away.
inline void clearVisit(cafe::GuestCells& cells) {
    cafe::Guest away;
    away.clearVisit();
    const cafe::GuestCells cleared = cafe::cellsOf(away);
    for (int c = cafe::kInsideCell; c <= cafe::kBillCell; ++c)
        cells[c] = cleared[c];
}

// The roster of a new game, as texts.
inline Table newTable() {
    Table t;
    for (int r = 0; r < cafe::kGuests; ++r)
        t[r] = cafe::cellsOf(cafe::newGuest(r));
    return t;
}

inline std::string layerOf(headless::Host& host, const std::string& name) {
    engine::GameObject* o = host.object(name);
    return o ? o->layer() : "<no object " + name + ">";
}

inline state::SaveStore store(headless::Host& host) {
    return state::SaveStore(host.saves(), host.log());
}

inline nrbf::Texts list(std::initializer_list<const char*> cells) {
    std::vector<std::optional<std::string>> out;
    for (const char* c : cells)
        out.emplace_back(c);
    return out;
}

// Log lines that begin with `start` (repair lines carry the values they repaired).
inline size_t linesStartingWith(headless::Host& host, const std::string& start) {
    return std::count_if(host.log().lines.begin(), host.log().lines.end(),
                         [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// A save file as the game wrote it: it reads back through the project's reader, writes out
// again byte for byte, and carries the class name of its file.
template <class R>
R readsBackExactly(headless::Host& host) {
    const std::string name(R::fileName);
    auto bytes = host.saves().read(name);
    EXPECT_TRUE(bytes) << name;
    if (!bytes) return {};
    std::string error;
    auto record = nrbf::decode<R>(*bytes, &error);
    EXPECT_TRUE(record) << name << ": " << error;
    if (!record) return {};
    EXPECT_EQ(nrbf::encode(*record), *bytes) << name;
    EXPECT_EQ(nrbf::recordClassForFile(name), R::className);
    return *record;
}

}  // namespace cafetest
