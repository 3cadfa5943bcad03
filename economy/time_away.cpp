#include "economy/time_away.h"

#include <string>

#include "engine/date_time.h"
#include "state/pref_keys.h"

namespace economy {

std::optional<double> secondsAway(const engine::Component& reader) {
    const std::string key(state::prefkey::kSysString);
    if (!reader.prefs().hasKey(key)) return std::nullopt;
    auto then = engine::DateTime::parseBinaryText(reader.prefs().getString(key));
    if (!then) return std::nullopt;
    return (reader.services().clock.now() - *then).totalSeconds();
}

}  // namespace economy
