/*
 * Finds a character's list in the saved record and reads single cells of it as numbers, answering
 * null or an empty optional for whatever is absent.
 */
#include "story/saved_roster.h"

#include <cstdlib>

namespace story {

// Nothing is copied: the result points at the record's own list and must not outlive it.
const SavedList* savedList(const nrbf::SaveChara& record, std::string_view tag) {
    const std::array<std::pair<std::string_view, const nrbf::Texts*>, 8> lists = {{
        {"evan", &record.evan},
        {"momo", &record.momo},
        {"yuko", &record.yuko},
        {"udin", &record.udin},
        {"dona", &record.dona},
        {"stefan", &record.stefan},
        {"tania", &record.tania},
        {"alan", &record.alan},
    }};
    for (const auto& [name, list] : lists)
        if (name == tag) return *list ? &**list : nullptr;
    return nullptr;
}

std::optional<double> savedNumber(const SavedList& list, int column) {
    if (column < 0 || column >= static_cast<int>(list.size()) || !list[column]) return {};
    const std::string& text = *list[column];
    // An empty cell would otherwise pass the end test below and read as 0.
    if (text.empty()) return {};
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole cell must parse: "12" gives 12, "12a" gives nothing.
    if (end != text.c_str() + text.size()) return {};
    return value;
}

}  // namespace story
