// Counts and balances of the café (coins, portions, experience) live in 0 to kMaxCount. Earnings
// saturate there instead of wrapping, and a loaded value outside it is held back with one log line.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/services.h"

namespace cafe {

inline constexpr int kMaxCount = std::numeric_limits<std::int32_t>::max();

// `count` plus `amount`, held in 0 to kMaxCount.
int addToCount(int count, std::int64_t amount);

// `value` held in `low` to `high`; when it is held back, one line names `what` and both values.
int holdLoaded(std::int64_t value, std::string_view what, engine::Log& log, int low = 0,
               int high = kMaxCount);

}  // namespace cafe
