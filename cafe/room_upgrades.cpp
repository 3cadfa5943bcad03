/*
 * Looks names up in the list of bought items, by exact match.
 */
#include "cafe/room_upgrades.h"

#include <algorithm>

namespace cafe {

bool RoomUpgrades::has(std::string_view item) const {
    return std::find(bought_.begin(), bought_.end(), item) != bought_.end();
}

bool RoomUpgrades::chairStands(std::string_view chair) const {
    // "chair_1_1" is not in kTableChairs, so it stands from the start; "chair_1_3" stands once
    // bought_ holds it.
    const bool withATable =
        std::find(kTableChairs.begin(), kTableChairs.end(), chair) != kTableChairs.end();
    return !withATable || has(chair);
}

void RoomUpgrades::add(std::string_view item) {
    bought_.emplace_back(item);
}

}  // namespace cafe
