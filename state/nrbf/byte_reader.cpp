/*
 * Reads bytes, little-endian numbers and length-prefixed texts from a span, moving one shared
 * offset forward. Each read checks the remaining length through need() before touching the bytes,
 * and failures throw FormatError.
 */
#include "state/nrbf/byte_reader.h"

#include <bit>
#include <cstdio>

#include "state/nrbf/utf8.h"

namespace nrbf {

std::uint8_t ByteReader::u8() {
    need(1, "a byte");
    return bytes_[offset_++];
}

std::int32_t ByteReader::i32() {
    need(4, "a 32-bit integer");
    std::uint32_t value = 0;
    // Lowest byte first: 01 02 00 00 gives 1 + (2 << 8) = 513.
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{bytes_[offset_++]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

float ByteReader::f32() {
    return std::bit_cast<float>(i32());
}

std::string ByteReader::text(std::string_view what) {
    const std::size_t start = offset_;
    const std::uint32_t length = lengthPrefix(what);
    need(length, what);
    std::string value(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    // Reports where the length prefix began, since the offset has already moved past the text.
    if (!isValidUtf8(value)) failAt(start, std::string(what) + " is not valid UTF-8");
    return value;
}

// Seven bits per byte, low bits first; the top bit marks that another byte follows.
std::uint32_t ByteReader::lengthPrefix(std::string_view what) {
    const std::size_t start = offset_;
    std::uint32_t length = 0;
    // At most five bytes: AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t byte = u8();
        length |= std::uint32_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0) {
            // The fifth byte starts at bit 28, so only its low three bits fit below the sign bit.
            if (shift == 28 && byte > 0x07) break;  // above the int32 range
            return length;
        }
    }
    failAt(start, "the length of " + std::string(what) + " is malformed");
}

void ByteReader::need(std::size_t count, std::string_view what) const {
    // Comparing with left() avoids adding `count` to the offset, a sum that could overflow.
    if (count <= left()) return;
    fail("the stream ends early: " + std::string(what) + " needs " + std::to_string(count) +
         " bytes but only " + std::to_string(left()) + " are left");
}

void ByteReader::fail(const std::string& message) const {
    failAt(offset_, message);
}

void ByteReader::failAt(std::size_t offset, const std::string& message) const {
    char where[32];
    std::snprintf(where, sizeof where, "at byte 0x%zX: ", offset);
    throw FormatError(where + message);
}

}  // namespace nrbf
