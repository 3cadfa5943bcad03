#pragma once

#include <ostream>

namespace soundgen {

// Renders every recipe (twice, to prove the output is deterministic) and checks the encoded files:
// format, length, peak level, clipping, DC offset, silent edges for effects, a click-free join for
// music loops and how much energy sits up in the harsh top octave. Prints a table and returns the
// number of failed checks.
int runChecks(std::ostream& out);

}  // namespace soundgen
