// The café's roster: one typed row per guest, kept in "/charasave.save" (twelve lists of the
// row's sixteen texts). The roster is the only keeper and the only writer of that file; the café
// floor changes its rows and calls save() after each change, the customer panel, the story pages
// and the gallery read the same rows.
#pragma once

#include <array>

#include "cafe/guest.h"
#include "cafe/saves.h"

namespace cafe {

class Roster {
  public:
    Roster(Saves& saves, engine::Log& log);

    Guest& operator[](int row) { return guests_[static_cast<size_t>(row)]; }
    const Guest& operator[](int row) const { return guests_[static_cast<size_t>(row)]; }
    std::array<Guest, kGuests>& guests() { return guests_; }
    const std::array<Guest, kGuests>& guests() const { return guests_; }

    // The row seated on `seat` (inside or on its way there), or -1.
    int rowAtSeat(int seat) const;
    // The row whose walk-front picture is `name`, or -1.
    int rowOfWalkFront(std::string_view name) const;

    // Writes the whole roster: the one place its record is written, after every change.
    void save();
    nrbf::SaveChara record() const;
    // Whether a roster has been saved in this data folder (a returning player).
    bool saved() const { return saves_.exists<nrbf::SaveChara>(); }

  private:
    void load();
    Saves& saves_;
    engine::Log& log_;
    std::array<Guest, kGuests> guests_;
};

// The roster record of a new game.
nrbf::SaveChara newRosterRecord();

}  // namespace cafe
