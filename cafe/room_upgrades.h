// What of the café's upgrades stands in the room: the bought items by the names the upgrade save
// gives them, in the order they were bought. The upgrade controller, which keeps that save, fills
// it when the café opens and adds to it at each purchase; the rest of the café asks it (the menu
// board, the coffee machine, the bar tables, the bread glass, the chairs) instead of looking at
// the room.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cafe {

inline constexpr std::string_view kMenuBoard = "wall menu";
inline constexpr std::string_view kCoffeeMachine = "mesin kopi";
inline constexpr std::string_view kBarTable = "table update";
inline constexpr std::string_view kSecondBarTable = "table update 1";
inline constexpr std::string_view kBreadGlass = "bread_glass";
// The chairs that come with the customer tables, two with each, in the order they are bought;
// the café's other chairs stand from the start.
inline constexpr std::array<std::string_view, 8> kTableChairs = {
    "chair_1_3", "chair_1_6",  "chair_1_7",  "chair_1_8",
    "chair_1_9", "chair_1_10", "chair_1_11", "chair_1_12"};

class RoomUpgrades {
  public:
    const std::vector<std::string>& bought() const { return bought_; }
    bool has(std::string_view item) const;
    // Whether a seat's chair stands: one of the first chairs, or one whose table was bought.
    bool chairStands(std::string_view chair) const;
    // Listed as the save lists it: a name given twice stays twice.
    void add(std::string_view item);

  private:
    std::vector<std::string> bought_;
};

}  // namespace cafe
