#pragma once

// Fixed bytes and names of the MS-NRBF streams the game reads and writes.

#include <cstdint>
#include <string_view>

namespace nrbf::format {

enum class RecordType : std::uint8_t {
    serializationHeader = 0x00,
    classWithId = 0x01,
    systemClassWithMembers = 0x02,
    classWithMembers = 0x03,
    systemClassWithMembersAndTypes = 0x04,
    classWithMembersAndTypes = 0x05,
    binaryObjectString = 0x06,
    binaryArray = 0x07,
    memberPrimitiveTyped = 0x08,
    memberReference = 0x09,
    objectNull = 0x0A,
    messageEnd = 0x0B,
    binaryLibrary = 0x0C,
    objectNullMultiple256 = 0x0D,
    objectNullMultiple = 0x0E,
    arraySinglePrimitive = 0x0F,
    arraySingleObject = 0x10,
    arraySingleString = 0x11,
};

enum class BinaryType : std::uint8_t {
    primitive = 0,
    string = 1,
    object = 2,
    systemClass = 3,
    userClass = 4,
    objectArray = 5,
    stringArray = 6,
    primitiveArray = 7,
};

// The two primitive types the records hold; every other primitive type is refused.
constexpr std::uint8_t primitiveInt32 = 8;
constexpr std::uint8_t primitiveSingle = 11;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::int32_t headerId = -1;
constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

// The game's own library: the assembly that declares the record classes.
constexpr std::string_view libraryName =
    "Marubel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

constexpr std::string_view arrayListClass = "System.Collections.ArrayList";
constexpr std::string_view intListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view stringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// Member names of the three list classes.
constexpr std::string_view listItems = "_items";
constexpr std::string_view listSize = "_size";
constexpr std::string_view listVersion = "_version";

}  // namespace nrbf::format
