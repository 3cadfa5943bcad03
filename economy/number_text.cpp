/*
 * Formats a float for labels, printing whole values as integers and the rest with %.7g.
 */
#include "economy/number_text.h"

#include <cmath>
#include <cstdio>

namespace economy {

std::string plainNumber(float value) {
    char buffer[32];
    // The bound keeps the cast in range; 1e9 itself prints as "1e+09".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    }
    return buffer;
}

}  // namespace economy
