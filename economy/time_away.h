// How long the game was closed: now minus the moment kept in "sysString" (the local date-time's
// 64-bit form as decimal text, written by the time keeper while the café runs). The offline
// catch-ups of the café read it at start-up.
#pragma once

#include <optional>

#include "engine/component.h"

namespace economy {

// Seconds since the stored moment (negative if the clock was set back), or nothing when the key
// is missing or holds no date-time, or the clock reads a moment outside years 1 to 9999.
std::optional<double> secondsAway(const engine::Component& reader);

// The whole periods of `periodSeconds` in `seconds` away, held from 0 (no time, or the clock set
// back) to `most`, so that any span converts to a count that fits.
int periodsAway(double seconds, double periodSeconds, int most);

}  // namespace economy
