/*
 * Decodes an NRBF byte stream into an ObjectTable that maps object ids to strings, class objects
 * and arrays. After the header, a loop reads one type byte at a time and passes it to record(),
 * which recurses through class members and array slots, until the message end record. Nested
 * objects are stored under their own ids, and their parents hold just a Reference. References may
 * point forward, so they are collected on the way and checked once the stream is read. Errors
 * leave through the reader's fail and failAt, which the code relies on never to return.
 */
#include <set>
#include <string>
#include <utility>

#include "state/nrbf/byte_reader.h"
#include "state/nrbf/object_table.h"

namespace nrbf {
namespace {

using format::BinaryType;
using format::RecordType;

// Where a record stands; it decides which record types are allowed.
enum class Place { topLevel, member, arraySlot };

// Inline objects may nest; a bound keeps hostile nesting from exhausting the stack.
constexpr int maxNesting = 32;

// The high half of the byte picks the first digit and the low half the second: 0x2A uses digits[2]
// and digits[10].
std::string hex(std::uint8_t byte) {
    constexpr char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

// One instance reads one stream, since parse() moves the table out at the end. The methods share
// the read position in in_, so the order of their reads is the byte order of the format and cannot
// be changed freely.
class StreamParser {
  public:
    explicit StreamParser(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    ObjectTable parse() {
        header();
        for (;;) {
            // Tested before u8() so that a missing end record gets its own message.
            if (in_.left() == 0) in_.fail("the stream ends before its message end record");
            const std::uint8_t type = in_.u8();
            if (type == static_cast<std::uint8_t>(RecordType::messageEnd)) break;
            if (type == static_cast<std::uint8_t>(RecordType::binaryLibrary)) {
                library();
            } else {
                // The returned slot is dropped: a top-level object is found again through the
                // table by its id.
                record(type, Place::topLevel, 0);
            }
        }
        // Like the reference reader, ignore bytes after the end: the record is complete, and
        // refusing it would throw away a readable save.
        checkReferences();
        return std::move(table_);
    }

  private:
    void header() {
        // The header is a type byte and four int32 values, 1 + 4 * 4 = 17 bytes. The length is
        // tested first, so the type byte is read only if the whole header is there.
        if (in_.left() < 17 ||
            in_.u8() != static_cast<std::uint8_t>(RecordType::serializationHeader)) {
            in_.failAt(0, "not an MS-NRBF stream: the serialization header is missing");
        }
        table_.rootId = in_.i32();
        in_.i32();  // header id: meaningful only to remoting calls
        const std::int32_t major = in_.i32();
        const std::int32_t minor = in_.i32();
        if (major != format::majorVersion || minor != format::minorVersion) {
            // The major version follows the type byte, the root id and the header id: 1 + 4 + 4 =
            // 9.
            in_.failAt(9, "unsupported format version " + std::to_string(major) + "." +
                              std::to_string(minor));
        }
        if (table_.rootId == 0) in_.failAt(1, "the header names no root object");
    }

    void library() {
        // The type byte is already consumed, so the record began one byte back. The name is read
        // just to move past it; only the id is kept.
        const std::size_t start = in_.offset() - 1;
        const std::int32_t id = in_.i32();
        in_.text("the library name");
        claimId(id, start);
        libraries_.insert(id);
    }

    // A library must precede the class or member type that names it, unlike an object, which may
    // be referred to before it is defined.
    void requireLibrary(std::int32_t id) const {
        if (!libraries_.contains(id)) {
            in_.fail("library " + std::to_string(id) + " is used before it is defined");
        }
    }

    // Libraries and objects share one id space, so both containers are searched. The error is
    // placed at recordStart because the reader may already be far beyond it.
    void claimId(std::int32_t id, std::size_t recordStart) {
        if (id == 0) in_.failAt(recordStart, "object id 0 is not valid");
        if (libraries_.contains(id) || table_.objects.contains(id)) {
            in_.failAt(recordStart, "object id " + std::to_string(id) + " is defined twice");
        }
    }

    void define(std::int32_t id, Object object, std::size_t recordStart) {
        claimId(id, recordStart);
        table_.objects.emplace(id, std::move(object));
    }

    // Reads the record whose type byte was just read; returns the slot it fills.
    Slot record(std::uint8_t typeByte, Place place, int depth) {
        const std::size_t start = in_.offset() - 1;
        // Top-level records have depth 0 and each level adds 1, so depth 32 is still read and 33
        // fails. Nulls and references inside an object count as a level too.
        if (depth > maxNesting) in_.failAt(start, "objects are nested too deeply");
        const auto type = static_cast<RecordType>(typeByte);
        // These records define an object with an id of its own and are allowed in any place. The
        // slot fillers in the second switch need an enclosing object.
        switch (type) {
            case RecordType::binaryObjectString:
                return string(start);
            case RecordType::classWithMembersAndTypes:
                return classRecord(start, true, depth);
            case RecordType::systemClassWithMembersAndTypes:
                return classRecord(start, false, depth);
            case RecordType::classWithId:
                return classWithId(start, depth);
            case RecordType::arraySingleObject:
                return objectArray(start, ArrayKind::objects, depth);
            case RecordType::arraySingleString:
                return objectArray(start, ArrayKind::strings, depth);
            case RecordType::arraySinglePrimitive:
                return intArray(start);
            default:
                break;
        }
        if (place == Place::topLevel) {
            in_.failAt(start, "record type " + hex(typeByte) + " cannot stand outside an object");
        }
        switch (type) {
            case RecordType::memberReference:
                return reference();
            case RecordType::objectNull:
                // A single null is a run of one, so members and array slots represent null the
                // same way.
                return NullRun{1};
            case RecordType::memberPrimitiveTyped:
                return boxedPrimitive();
            case RecordType::objectNullMultiple256:
            case RecordType::objectNullMultiple:
                // A class member is one value, so a record that can cover several slots has no
                // meaning there.
                if (place != Place::arraySlot) in_.failAt(start, "a run of nulls outside an array");
                return nullRun(type);
            case RecordType::binaryLibrary:
                in_.failAt(start, "a library record inside an object");
            default:
                in_.failAt(start, "unknown or unsupported record type " + hex(typeByte));
        }
    }

    Slot string(std::size_t start) {
        const std::int32_t id = in_.i32();
        define(id, StringObject{in_.text("a text value")}, start);
        return Reference{id};
    }

    Slot reference() {
        // The target may not have been read yet, so the id is only noted here, with the offset of
        // its record, for checkReferences().
        const std::size_t start = in_.offset() - 1;
        const std::int32_t id = in_.i32();
        references_.emplace_back(id, start);
        return Reference{id};
    }

    Slot boxedPrimitive() { return primitive(in_.u8(), "a boxed value"); }

    // Serves boxed values, whose type byte stands before the value, and class members, whose type
    // comes from the layout.
    Slot primitive(std::uint8_t primitiveType, const std::string& what) {
        if (primitiveType == format::primitiveInt32) return in_.i32();
        if (primitiveType == format::primitiveSingle) return in_.f32();
        in_.fail(what + " has primitive type " + std::to_string(primitiveType) +
                 ", which save records do not use");
    }

    Slot nullRun(RecordType type) {
        const std::uint32_t count = type == RecordType::objectNullMultiple256
                                        ? in_.u8()
                                        : static_cast<std::uint32_t>(in_.i32());
        // The cast turns a negative int32 into a value above 0x7FFFFFFF, for example -1 into
        // 0xFFFFFFFF, so this one test refuses both zero and negative counts.
        if (count == 0 || count > 0x7FFFFFFF) in_.fail("a run of nulls has an invalid count");
        return NullRun{count};
    }

    Slot classRecord(std::size_t start, bool withLibrary, int depth) {
        const std::int32_t id = in_.i32();
        // The layout enters the table before the values are read, and its index is taken right
        // away, because nested classes append layouts of their own while the values are read.
        table_.layouts.push_back(classLayout(withLibrary));
        return classValues(id, table_.layouts.size() - 1, start, depth);
    }

    Slot classWithId(std::size_t start, int depth) {
        const std::int32_t id = in_.i32();
        const std::int32_t metadataId = in_.i32();
        const auto found = table_.objects.find(metadataId);
        // An enclosing object does not count as earlier: define() runs only after its values are
        // read, so it is not in the table yet.
        if (found == table_.objects.end() || !std::holds_alternative<ClassObject>(found->second)) {
            in_.failAt(start, "object " + std::to_string(id) + " takes its layout from object " +
                                  std::to_string(metadataId) +
                                  ", which is no earlier class record");
        }
        return classValues(id, std::get<ClassObject>(found->second).layout, start, depth);
    }

    // The stream groups a layout as all names, then all type bytes, then the extra data of each
    // type, and the library id last. That is why there are three loops over the members, which
    // cannot be merged.
    ClassLayout classLayout(bool withLibrary) {
        ClassLayout layout;
        layout.className = in_.text("the class name");
        const std::int32_t count = in_.i32();
        // Refused before the cast below, which would turn a negative count into a huge size.
        if (count < 0) in_.fail("class " + layout.className + " has a negative member count");
        // Each member takes at least a name prefix and a type byte.
        in_.need(2 * static_cast<std::size_t>(count), "the member list of " + layout.className);
        std::set<std::string> seen;
        for (std::int32_t i = 0; i < count; ++i) {
            layout.memberNames.push_back(in_.text("a member name"));
            if (!seen.insert(layout.memberNames.back()).second) {
                in_.fail("member " + layout.memberNames.back() + " of " + layout.className +
                         " appears twice");
            }
        }
        layout.memberTypes.resize(layout.memberNames.size());
        for (MemberType& type : layout.memberTypes) {
            const std::uint8_t byte = in_.u8();
            if (byte > static_cast<std::uint8_t>(BinaryType::primitiveArray)) {
                in_.fail("unknown member type " + std::to_string(byte));
            }
            type.binaryType = static_cast<BinaryType>(byte);
        }
        for (MemberType& type : layout.memberTypes)
            memberTypeInfo(type);
        // A system class record carries no library id, so reading one here would swallow the first
        // bytes of its values.
        if (withLibrary) requireLibrary(in_.i32());
        return layout;
    }

    // Reads the extra data that some member types carry; the types in the default branch have
    // none, and nothing may be read for them.
    void memberTypeInfo(MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::primitive:
            case BinaryType::primitiveArray:
                type.primitiveType = in_.u8();
                break;
            case BinaryType::systemClass:
                type.className = in_.text("a member's class name");
                break;
            case BinaryType::userClass:
                type.className = in_.text("a member's class name");
                requireLibrary(in_.i32());
                break;
            default:
                break;
        }
    }

    Slot classValues(std::int32_t id, std::size_t layoutIndex, std::size_t start, int depth) {
        ClassObject object{layoutIndex, {}};
        // One entry is stored per member, so values[i] belongs to memberNames[i]. A null member
        // still takes an entry, as NullRun{1}.
        const std::size_t count = table_.layouts[layoutIndex].memberTypes.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copied, not referenced: nested class records may grow the layout table.
            const MemberType type = table_.layouts[layoutIndex].memberTypes[i];
            // A primitive member is stored as bare bytes whose type the layout gives; other
            // members start with a record type byte.
            if (type.binaryType == BinaryType::primitive) {
                object.values.push_back(primitive(
                    type.primitiveType, "member " + table_.layouts[layoutIndex].memberNames[i]));
            } else {
                object.values.push_back(record(in_.u8(), Place::member, depth + 1));
            }
        }
        define(id, std::move(object), start);
        return Reference{id};
    }

    Slot objectArray(std::size_t start, ArrayKind kind, int depth) {
        const std::int32_t id = in_.i32();
        const std::int32_t length = in_.i32();
        if (length < 0) in_.failAt(start, "an array has a negative length");
        // The length counts logical slots, while array.slots has one entry per record: a length of
        // 4 may be one string and one NullRun{3}. A position in slots is therefore not an element
        // index. A length of 0 reads nothing more and defines an empty array.
        ArrayObject array{kind, length, {}, {}};
        // Slots are kept as records, so few bytes never stand for a large allocation.
        for (std::int64_t filled = 0; filled < array.length;) {
            if (in_.left() == 0) in_.fail("the stream ends inside an array");
            const std::int64_t slotsLeft = array.length - filled;
            Slot slot = record(in_.u8(), Place::arraySlot, depth + 1);
            // Keeps filled from passing the length. With 1 of 4 slots filled, a run of 3 fits and
            // ends the loop, and a run of 4 fails.
            if (const auto* run = std::get_if<NullRun>(&slot); run && run->count > slotsLeft) {
                in_.fail("a run of " + std::to_string(run->count) + " nulls overruns the " +
                         std::to_string(slotsLeft) + " slots left in its array");
            }
            const bool isPrimitive =
                std::holds_alternative<std::int32_t>(slot) || std::holds_alternative<float>(slot);
            if (kind == ArrayKind::strings && isPrimitive) {
                in_.fail("a text array holds a boxed value");
            }
            filled += std::holds_alternative<NullRun>(slot) ? std::get<NullRun>(slot).count : 1;
            array.slots.push_back(std::move(slot));
        }
        define(id, std::move(array), start);
        return Reference{id};
    }

    Slot intArray(std::size_t start) {
        const std::int32_t id = in_.i32();
        const std::int32_t length = in_.i32();
        if (length < 0) in_.failAt(start, "an array has a negative length");
        const std::uint8_t primitiveType = in_.u8();
        if (primitiveType != format::primitiveInt32) {
            in_.failAt(start, "an array of primitive type " + std::to_string(primitiveType) +
                                  ", which save records do not use");
        }
        // The values follow as bare int32s, so a length of 3 needs 12 bytes. Asking first makes a
        // length that the stream cannot back fail before reserve() allocates for it.
        in_.need(4 * static_cast<std::size_t>(length), "an int array");
        ArrayObject array{ArrayKind::ints, length, {}, {}};
        array.ints.reserve(static_cast<std::size_t>(length));
        for (std::int32_t i = 0; i < length; ++i)
            array.ints.push_back(in_.i32());
        define(id, std::move(array), start);
        return Reference{id};
    }

    // Must run after the last record, when the table is complete. The error points at the
    // reference itself, not at the end of the stream.
    void checkReferences() const {
        for (const auto& [id, offset] : references_) {
            if (!table_.objects.contains(id)) {
                in_.failAt(offset, "a reference to object " + std::to_string(id) +
                                       ", which the stream does not define");
            }
        }
    }

    ByteReader in_;
    ObjectTable table_;
    // Ids of the libraries defined so far; claimId() keeps them distinct from object ids.
    std::set<std::int32_t> libraries_;
    std::vector<std::pair<std::int32_t, std::size_t>> references_;  // id, offset of the 09
};

}  // namespace

ObjectTable parseStream(std::span<const std::uint8_t> bytes) {
    return StreamParser(bytes).parse();
}

}  // namespace nrbf
