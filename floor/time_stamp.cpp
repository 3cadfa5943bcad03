#include "floor/time_stamp.h"

#include <string>

#include "state/pref_keys.h"

namespace timestamp {

void save(const engine::Component& writer) {
    const engine::DateTime now = writer.services().clock.now();
    // A moment outside the calendar is never kept: the next start would read it as no moment.
    if (!now.inCalendar()) return;
    writer.prefs().setString(std::string(state::prefkey::kSysString), now.toBinaryText());
    writer.log().line("Saving this date to prefs: " + now.toString());
}

std::optional<engine::DateTime> load(const engine::Component& reader) {
    const std::string key(state::prefkey::kSysString);
    if (!reader.prefs().hasKey(key)) return std::nullopt;
    return engine::DateTime::parseBinaryText(reader.prefs().getString(key));
}

}  // namespace timestamp
