#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/nrbf/record.h"

namespace nrbf {

// Reads the record held by one save stream. On failure returns nothing and, if `error` is
// given, stores a one-line reason there. Never reads outside `bytes`; refuses malformed,
// truncated or foreign streams and any member kind the save records do not use.
std::optional<Record> read(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace nrbf
