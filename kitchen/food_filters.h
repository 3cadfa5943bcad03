// The kitchen list's filter buttons and which foods each lists.
#pragma once

#include <array>
#include <string_view>

namespace kitchen {

// Whether the kitchen filter button `filter` ("kitchencoffee_a", ...) lists catalogue index
// `index`. "kitchenall_a" and any unknown text list every food.
bool filterShows(std::string_view filter, int index);

inline constexpr std::array<std::string_view, 6> kFilterButtons = {
    "kitchenall_a",     "kitchencoffee_a", "kitchencake_a",
    "kitchendessert_a", "kitchenfood_a",   "kitchennoncoffee_a"};

}  // namespace kitchen
