/*
 * Builds a whole WAV image in memory, header first and samples after, and separately puts finished
 * bytes on disk. The sizes in the header come from the sample count before anything is appended,
 * so nothing is patched afterwards.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string_view>

namespace soundgen {

namespace {

constexpr int kBitsPerSample = 16;

// Appends to a vector it does not own, which must outlive it.
class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    void tag(std::string_view fourCharacters) {
        for (char c : fourCharacters)
            bytes_.push_back(static_cast<std::uint8_t>(c));
    }
    void u16(std::uint32_t value) { little(value, 2); }
    void u32(std::uint32_t value) { little(value, 4); }

  private:
    // Lowest byte first, whatever the machine's own order: 44100 is 0xAC44 and goes out as 44 AC
    // 00 00.
    void little(std::uint32_t value, int byteCount) {
        for (int i = 0; i < byteCount; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    std::vector<std::uint8_t>& bytes_;
};

std::int16_t toPcm16(float sample) {
    const long scaled = std::lround(static_cast<double>(sample) * 32767.0);
    // Clamped before the cast, so that 1.2, scaled to 39320, becomes 32767 instead of wrapping to
    // a negative value.
    return static_cast<std::int16_t>(std::clamp(scaled, -32768L, 32767L));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Sound& sound) {
    const auto channels = static_cast<std::uint32_t>(sound.channels);
    // Bytes per frame: two 16-bit channels give 4.
    const std::uint32_t blockAlign = channels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    ByteWriter out(bytes);
    out.tag("RIFF");
    // The RIFF size leaves out the tag and the size field themselves, hence 36 and not 44.
    out.u32(36 + dataBytes);
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);  // size of the PCM format block
    out.u16(1);   // PCM
    out.u16(channels);
    out.u32(kSampleRate);
    out.u32(kSampleRate * blockAlign);
    out.u16(blockAlign);
    out.u16(kBitsPerSample);
    out.tag("data");
    out.u32(dataBytes);
    // The samples go straight into place: byte-by-byte appends are slow in an unoptimised build.
    bytes.resize(bytes.size() + dataBytes);
    // The first sample byte, just past the header. It is worked out after the resize because it
    // depends on the new size.
    std::uint8_t* data = bytes.data() + bytes.size() - dataBytes;
    for (float sample : sound.samples) {
        const auto value = static_cast<std::uint16_t>(toPcm16(sample));
        *data++ = static_cast<std::uint8_t>(value & 0xFF);
        *data++ = static_cast<std::uint8_t>(value >> 8);
    }
    return bytes;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace soundgen
