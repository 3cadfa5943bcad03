/*
 * Every draw, whatever its shape, goes through nextBits and moves the one state a step on, so
 * adding, removing or reordering calls changes all later values.
 */
#include "noise.h"

namespace soundgen {

std::uint64_t Noise::nextBits() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Noise::unit() {
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

double Noise::white() {
    return 2.0 * unit() - 1.0;
}

double Noise::range(double low, double high) {
    return low + (high - low) * unit();
}

// 0 never passes and 1 always does, since unit() stays below 1.
bool Noise::chance(double probability) {
    return unit() < probability;
}

}  // namespace soundgen
