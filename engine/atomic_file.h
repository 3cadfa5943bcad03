// Whole-file writes that never leave a half-written file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Writes to a temporary file in the same folder, flushes it to the disk and renames it over
// `path`. `crashAfterBytes`, for tests only, stops after that many bytes as a crash would:
// the temporary file stays behind and `path` is untouched.
bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     std::optional<size_t> crashAfterBytes = std::nullopt);

}  // namespace engine
