#include "cafe/roster.h"

namespace cafe {

namespace {

// The record's lists by roster row; the first four are named npc1 to npc4 in row order.
constexpr std::array<nrbf::Texts nrbf::SaveChara::*, kGuests> kLists = {
    &nrbf::SaveChara::npc1,   &nrbf::SaveChara::npc2,  &nrbf::SaveChara::npc3,
    &nrbf::SaveChara::npc4,   &nrbf::SaveChara::evan,  &nrbf::SaveChara::momo,
    &nrbf::SaveChara::yuko,   &nrbf::SaveChara::udin,  &nrbf::SaveChara::dona,
    &nrbf::SaveChara::stefan, &nrbf::SaveChara::tania, &nrbf::SaveChara::alan};

nrbf::SaveChara recordOf(const std::array<Guest, kGuests>& guests) {
    nrbf::SaveChara record;
    for (int r = 0; r < kGuests; ++r) {
        const GuestCells cells = cellsOf(guests[static_cast<size_t>(r)]);
        record.*kLists[static_cast<size_t>(r)] =
            std::vector<std::optional<std::string>>(cells.begin(), cells.end());
    }
    return record;
}

}  // namespace

Roster::Roster(Saves& saves, engine::Log& log) : saves_(saves), log_(log) {
    for (int r = 0; r < kGuests; ++r)
        guests_[static_cast<size_t>(r)] = newGuest(r);
    load();
}

// Records written before a character existed lack its list; a list shorter than a row, or a
// cell saved as null, keeps the new game's value there.
void Roster::load() {
    auto record = saves_.load<nrbf::SaveChara>();
    if (!record) return;
    for (int r = 0; r < kGuests; ++r) {
        const nrbf::Texts& list = (*record).*kLists[static_cast<size_t>(r)];
        if (!list) continue;
        GuestCells cells = cellsOf(guests_[static_cast<size_t>(r)]);
        for (size_t c = 0; c < cells.size() && c < list->size(); ++c)
            if ((*list)[c]) cells[c] = *(*list)[c];
        std::vector<std::string> problems;
        guests_[static_cast<size_t>(r)] = guestFromCells(r, cells, &problems);
        for (const std::string& problem : problems)
            log_.line("Roster row " + std::to_string(r) + " " + problem);
    }
}

int Roster::rowAtSeat(int seat) const {
    for (int r = 0; r < kGuests; ++r)
        if (guests_[static_cast<size_t>(r)].seat == seat) return r;
    return -1;
}

int Roster::rowOfWalkFront(std::string_view name) const {
    for (int r = 0; r < kGuests; ++r)
        if (guests_[static_cast<size_t>(r)].walkFront == name) return r;
    return -1;
}

void Roster::save() {
    // The floor saves after every step of every guest; the disk sees it at most once a second
    // (and at once within a transaction, at a scene change, quit or in the background).
    saves_.saveBehind(record());
}

nrbf::SaveChara Roster::record() const {
    return recordOf(guests_);
}

nrbf::SaveChara newRosterRecord() {
    std::array<Guest, kGuests> guests;
    for (int r = 0; r < kGuests; ++r)
        guests[static_cast<size_t>(r)] = newGuest(r);
    return recordOf(guests);
}

}  // namespace cafe
