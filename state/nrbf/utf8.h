#pragma once

#include <string>
#include <string_view>

namespace nrbf {

// True if `text` is well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool isValidUtf8(std::string_view text);

// `text` with each byte that starts no well-formed sequence replaced by U+FFFD, so that it can
// always be read back.
std::string toValidUtf8(std::string_view text);

}  // namespace nrbf
