/*
 * Keeps sums and loaded values in range by working in 64 bits and narrowing to int only after the
 * clamp.
 */
#include "cafe/held_count.h"

#include <algorithm>
#include <string>

namespace cafe {

int addToCount(int count, std::int64_t amount) {
    // The amount is clamped first so that the sum cannot overflow 64 bits; four times kMaxCount
    // still carries any count to either end.
    const std::int64_t sum =
        static_cast<std::int64_t>(count) +
        std::clamp<std::int64_t>(amount, -std::int64_t{kMaxCount} * 4, std::int64_t{kMaxCount} * 4);
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kMaxCount));
}

int holdLoaded(std::int64_t value, std::string_view what, engine::Log& log, int low, int high) {
    const std::int64_t held = std::clamp<std::int64_t>(value, low, high);
    if (held != value)
        log.line(std::string(what) + " out of range held at " + std::to_string(held) + ": " +
                 std::to_string(value));
    return static_cast<int>(held);
}

}  // namespace cafe
