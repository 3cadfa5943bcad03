#pragma once

// Appends the basic encodings of the format: little-endian integers and floats, and texts with
// a 7-bit variable-length byte count.

#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace nrbf {

class ByteWriter {
  public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }

    void i32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }

    void f32(float value) { i32(std::bit_cast<std::int32_t>(value)); }

    // `value` must already be valid UTF-8 and shorter than 2^31 bytes.
    void text(std::string_view value) {
        auto length = static_cast<std::uint32_t>(value.size());
        while (length >= 0x80) {
            bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        bytes_.push_back(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), value.begin(), value.end());
    }

    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace nrbf
