#pragma once

#include <cstdint>
#include <vector>

#include "sound.h"

namespace soundgen {

// Encodes a sound as an Ogg Vorbis file image at a variable bit rate of the given quality
// (-0.1 to 1.0). The stream's serial number is fixed, so the same sound gives the same bytes on
// every run, and the last page's granule position is the sound's exact length in frames, so a
// looping track decodes to as many frames as it was made with and loops without a gap.
std::vector<std::uint8_t> encodeOgg(const Sound& sound, float quality);

// Decodes an Ogg Vorbis file image back into floats (for the checks); empty on failure.
Sound decodeOgg(const std::vector<std::uint8_t>& bytes);

}  // namespace soundgen
