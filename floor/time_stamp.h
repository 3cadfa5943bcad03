// The time stamp "sysString": the last moment the game was seen running, written by the time
// keeper and the exit dialog and read by the café's offline catch-ups. One encoding for every
// writer and reader: the local date-time's 64-bit form as decimal text, which converts back
// without loss.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/date_time.h"

namespace timestamp {

// Stores the clock's present moment and logs "Saving this date to prefs: " with it.
void save(const engine::Component& writer);

// The stored moment, or nothing when the key is missing or does not hold the encoding.
std::optional<engine::DateTime> load(const engine::Component& reader);

}  // namespace timestamp
