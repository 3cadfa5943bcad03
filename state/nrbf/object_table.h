#pragma once

// The objects of a stream as parsed, before references are followed: the first half of reading.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "state/nrbf/format.h"

namespace nrbf {

struct MemberType {
    format::BinaryType binaryType = format::BinaryType::primitive;
    std::uint8_t primitiveType = 0;  // for primitive and primitive-array members
    std::string className;           // for system-class and user-class members
};

// Class name and members as a 04/05 record describes them; 01 records reuse one.
struct ClassLayout {
    std::string className;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

struct NullRun {
    std::uint32_t count = 1;
};
struct Reference {
    std::int32_t id = 0;
};
// A member value or an array slot. Inline objects are stored in the table and left here as a
// reference; a primitive is a member's raw value or a boxed value in an object array.
using Slot = std::variant<NullRun, Reference, std::int32_t, float>;

struct ClassObject {
    std::size_t layout = 0;  // index into ObjectTable::layouts
    std::vector<Slot> values;
};

enum class ArrayKind { objects, strings, ints };

struct ArrayObject {
    ArrayKind kind = ArrayKind::objects;
    std::int32_t length = 0;
    std::vector<Slot> slots;         // object and string arrays; null runs kept as runs
    std::vector<std::int32_t> ints;  // int arrays
};

struct StringObject {
    std::string text;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct ObjectTable {
    std::int32_t rootId = 0;
    std::vector<ClassLayout> layouts;
    std::unordered_map<std::int32_t, Object> objects;  // grows with records read, not with ids
};

// Parses a whole stream; throws FormatError on anything malformed, including references to ids
// that no record defines.
ObjectTable parseStream(std::span<const std::uint8_t> bytes);

}  // namespace nrbf
