#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sound.h"

namespace soundgen {

// Encodes a sound as a 16-bit PCM WAV file image (little-endian RIFF, one "fmt " and one "data"
// chunk). Samples are rounded to the nearest step and held inside the 16-bit range.
std::vector<std::uint8_t> encodeWav(const Sound& sound);

// Writes the bytes to `path`; false when the file cannot be written.
bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace soundgen
