/*
 * Turns note numbers into frequencies: 69 gives 440 Hz, 81 gives 880.
 */
#include "oscillators.h"

namespace soundgen {

double midiToHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace soundgen
