#pragma once

// A cursor over the bytes of a stream that refuses to read past their end. Every failure is
// reported as a FormatError naming the byte offset.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nrbf {

class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t left() const { return bytes_.size() - offset_; }
    std::size_t size() const { return bytes_.size(); }

    std::uint8_t u8();
    std::int32_t i32();
    float f32();
    // A length-prefixed UTF-8 text; `what` names it in errors.
    std::string text(std::string_view what);

    // Fails unless `count` more bytes are left; `what` names the data that needs them.
    void need(std::size_t count, std::string_view what) const;
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failAt(std::size_t offset, const std::string& message) const;

  private:
    std::uint32_t lengthPrefix(std::string_view what);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace nrbf
