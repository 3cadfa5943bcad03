#pragma once

#include <cmath>
#include <cstddef>

#include "sound.h"

namespace soundgen {

double midiToHz(double midiNote);

// One cycle of a sine, sampled for table look-up with linear interpolation: far cheaper than
// std::sin (the generator also runs unoptimised), with an error near -130 dB, well below what
// 16-bit output can hold. It is computed at compile time, from a Taylor series, so it is the same
// on every machine.
struct SineTable {
    static constexpr std::size_t kSize = 4096;
    double values[kSize + 2];  // two spare entries so a phase rounding up to 1.0 still reads safely
};

constexpr double taylorSine(double radians) {
    // Accurate to double precision for |radians| <= pi, which is all the table asks of it.
    double term = radians, sum = radians;
    for (int n = 1; n < 20; ++n) {
        term *= -radians * radians / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

constexpr SineTable makeSineTable() {
    constexpr double kPi = 3.14159265358979323846;
    SineTable table{};
    for (std::size_t i = 0; i < SineTable::kSize + 2; ++i) {
        const double cycles = static_cast<double>(i % SineTable::kSize) / SineTable::kSize;
        table.values[i] =
            taylorSine(cycles < 0.5 ? 2.0 * kPi * cycles : 2.0 * kPi * (cycles - 1.0));
    }
    return table;
}

inline constexpr SineTable kSineTable = makeSineTable();

inline double wrapCycles(double phaseCycles) {
    return phaseCycles - std::floor(phaseCycles);
}

// Waveforms of a phase measured in cycles (1.0 is one full turn).
inline double sineOf(double phaseCycles) {
    const double position = (phaseCycles - std::floor(phaseCycles)) * SineTable::kSize;
    const auto index = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(index);
    const double* values = kSineTable.values;
    return values[index] + (values[index + 1] - values[index]) * fraction;
}

inline double triangleOf(double phaseCycles) {
    const double phase = wrapCycles(phaseCycles);
    return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
}

// A phase accumulator: each call returns the current phase and advances it by one sample.
class Phasor {
  public:
    Phasor() = default;
    explicit Phasor(double startCycles) : phase_(startCycles) {}

    double next(double hz) {
        const double current = phase_;
        phase_ += hz * (1.0 / kSampleRate);
        if (phase_ >= 1.0) phase_ -= std::floor(phase_);
        return current;
    }

  private:
    double phase_ = 0.0;
};

}  // namespace soundgen
