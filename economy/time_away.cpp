#include "economy/time_away.h"

#include <string>

#include "engine/date_time.h"
#include "state/pref_keys.h"

namespace economy {

std::optional<double> secondsAway(const engine::Component& reader) {
    const std::string key(state::prefkey::kSysString);
    if (!reader.prefs().hasKey(key)) return std::nullopt;
    auto then = engine::DateTime::parseBinaryText(reader.prefs().getString(key));
    const engine::DateTime now = reader.services().clock.now();
    // A clock beyond the calendar tells nothing about how long the game was closed.
    if (!then || !now.inCalendar()) return std::nullopt;
    return (now - *then).totalSeconds();
}

int periodsAway(double seconds, double periodSeconds, int most) {
    const double periods = seconds / periodSeconds;
    if (!(periods >= 1)) return 0;
    return periods >= most ? most : static_cast<int>(periods);
}

}  // namespace economy
