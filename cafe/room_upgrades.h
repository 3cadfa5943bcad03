// What of the café's upgrades stands in the room: the bought items by the names the upgrade save
// gives them, in the order they were bought. The upgrade controller, which keeps that save, fills
// it when the café opens and adds to it at each purchase; the rest of the café asks it (the menu
// board, the coffee machine, the bar tables, the bread glass) instead of looking at the room.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cafe {

inline constexpr std::string_view kMenuBoard = "wall menu";
inline constexpr std::string_view kCoffeeMachine = "mesin kopi";
inline constexpr std::string_view kBarTable = "table update";
inline constexpr std::string_view kSecondBarTable = "table update 1";
inline constexpr std::string_view kBreadGlass = "bread_glass";

class RoomUpgrades {
  public:
    const std::vector<std::string>& bought() const { return bought_; }
    bool has(std::string_view item) const;
    // Listed as the save lists it: a name given twice stays twice.
    void add(std::string_view item);

  private:
    std::vector<std::string> bought_;
};

}  // namespace cafe
