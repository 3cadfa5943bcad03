// Reading the story progress of the eight story characters straight from the saved roster
// record "/charasave.save", as the customer panel and the gallery do: they never look at the
// live café floor.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/nrbf/records.h"

namespace story {

// The story characters in roster row order (rows 4 to 11).
inline constexpr std::array<std::string_view, 8> kStoryTags = {"evan", "momo",   "yuko",  "udin",
                                                               "dona", "stefan", "tania", "alan"};

using SavedList = std::vector<std::optional<std::string>>;

// The record's list of a story character, or null when the record lacks it (records written
// before Stefan, Tania and Alan existed) or the tag names no story character.
const SavedList* savedList(const nrbf::SaveChara& record, std::string_view tag);

// A cell of that list read as a number; nothing when the list, the cell or a number is missing.
std::optional<double> savedNumber(const SavedList& list, int column);

}  // namespace story
