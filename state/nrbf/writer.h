#pragma once

#include <cstdint>
#include <vector>

#include "state/nrbf/record.h"

namespace nrbf {

// The MS-NRBF stream of `record`, byte for byte as the format's reference writer emits it for
// a record whose equal texts are one string object and whose lists were built by adding their
// elements one by one. Texts that are not valid UTF-8 are written with U+FFFD in place of the
// bad bytes, so the stream always reads back.
std::vector<std::uint8_t> write(const Record& record);

}  // namespace nrbf
