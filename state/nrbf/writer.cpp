/*
 * Serializes one Record as an NRBF stream: header, library, the root class with its member values,
 * then the lists and arrays, then the end record. A list or array is first mentioned by a
 * reference and queued, and the loop in write() works off the queue. IdCounter ties one id to each
 * ObjectKey, and whether a lookup is new decides between producing an object and just referring to
 * it. Texts are not queued; they are written inside the array slot that first needs them.
 */
#include "state/nrbf/writer.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <string>

#include "state/nrbf/byte_writer.h"
#include "state/nrbf/format.h"
#include "state/nrbf/id_counter.h"
#include "state/nrbf/utf8.h"

namespace nrbf {
namespace {

using format::BinaryType;
using format::RecordType;
using Kind = ObjectKey::Kind;

// Merges several lambdas into one visitor. The using-declaration puts their call operators into
// one overload set, so std::visit picks the lambda for the held type, and a generic lambda takes
// what the others do not.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments by themselves.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The values index firstListIds_ and identify the shared empty arrays, so they must run from 0
// without gaps, and listClassCount must grow with them.
enum class ListClass : std::size_t { arrayList, intList, stringList };
constexpr std::size_t listClassCount = 3;

struct ListShape {
    ListClass listClass = ListClass::arrayList;
    std::size_t count = 0;  // elements
    // Separates a null list from an empty one, as both have a count of 0: the first is written as
    // a null record, the second as a list object with a zero-length array.
    bool isNull = true;
};

// A number yields the default shape, which reads as a null list, so callers must deal with numbers
// before they ask for a shape.
ListShape shapeOf(const Value& value) {
    return std::visit(
        Overloaded{
            [](const std::optional<ObjectList>& list) {
                return ListShape{ListClass::arrayList, list ? list->elements.size() : 0, !list};
            },
            [](const std::optional<IntList>& list) {
                return ListShape{ListClass::intList, list ? list->elements.size() : 0, !list};
            },
            [](const std::optional<StringList>& list) {
                return ListShape{ListClass::stringList, list ? list->elements.size() : 0, !list};
            },
            [](const auto&) { return ListShape{}; },
        },
        value);
}

std::string_view classNameOf(ListClass listClass) {
    switch (listClass) {
        case ListClass::arrayList:
            return format::arrayListClass;
        case ListClass::intList:
            return format::intListClass;
        case ListClass::stringList:
            return format::stringListClass;
    }
    return {};
}

// A list that got its elements by Add one at a time: capacity 0, then 4, doubling as it fills.
std::int32_t capacityFor(std::size_t count) {
    if (count == 0) return 0;
    std::int64_t capacity = 4;
    // For 5 elements, 4 is too small and 8 is the result; exactly 4 elements stay at 4. The 64-bit
    // type lets the doubling pass the int32 range before the result is clamped.
    while (capacity < static_cast<std::int64_t>(count))
        capacity *= 2;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(capacity, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t int32Of(std::size_t count) {
    return static_cast<std::int32_t>(
        std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max()));
}

constexpr std::uint8_t byteOf(RecordType type) {
    return static_cast<std::uint8_t>(type);
}
constexpr std::uint8_t byteOf(BinaryType type) {
    return static_cast<std::uint8_t>(type);
}

// Writes consecutive null slots as one record: 0A, 0D with a byte count, or 0E with an int32.
class NullRun {
  public:
    explicit NullRun(ByteWriter& out) : out_(out) {}
    // Only counts. Nothing reaches the output before flush(), so the caller must flush before it
    // writes a real element and once more at the end.
    void add(std::int64_t count) { pending_ += count; }
    void flush() {
        // With nothing pending, no branch applies and no bytes are written. The short form holds
        // its count in one byte, so 255 nulls still use it and 256 take the int32 form.
        if (pending_ == 1) {
            out_.u8(byteOf(RecordType::objectNull));
        } else if (pending_ >= 2 && pending_ <= 255) {
            out_.u8(byteOf(RecordType::objectNullMultiple256));
            out_.u8(static_cast<std::uint8_t>(pending_));
        } else if (pending_ > 255) {
            out_.u8(byteOf(RecordType::objectNullMultiple));
            out_.i32(static_cast<std::int32_t>(pending_));
        }
        pending_ = 0;
    }

  private:
    ByteWriter& out_;
    std::int64_t pending_ = 0;
};

// Keeps a reference to the record, which must outlive the writer. The ids, first lists and known
// texts belong to a single stream, so each stream needs a new writer.
class StreamWriter {
  public:
    explicit StreamWriter(const Record& record) : record_(record) {}

    std::vector<std::uint8_t> write() {
        // The header names the root before the root is written, so its id is looked up ahead of
        // time. Moving these lookups would change the order in which ids are given out.
        const std::int32_t rootId = ids_.lookup({Kind::record, 0}).id;
        const std::int32_t libraryId = ids_.lookup({Kind::library, 0}).id;
        header(rootId);
        library(libraryId);
        root(rootId, libraryId);
        // Lists and arrays are written in the order they got their ids, each possibly queueing
        // more (a list its array).
        while (!queue_.empty()) {
            const Job job = queue_.front();
            queue_.pop_front();
            if (job.key.kind == Kind::list) {
                list(job);
            } else {
                array(job);
            }
        }
        out_.u8(byteOf(RecordType::messageEnd));
        return out_.take();
    }

  private:
    struct Job {
        ObjectKey key;
        // Index of the list in record_.members. It is kept beside the key because the key of a
        // shared empty array holds a list class instead.
        std::size_t member = 0;
        std::int32_t id = 0;
    };

    void header(std::int32_t rootId) {
        out_.u8(byteOf(RecordType::serializationHeader));
        out_.i32(rootId);
        out_.i32(format::headerId);
        out_.i32(format::majorVersion);
        out_.i32(format::minorVersion);
    }

    void library(std::int32_t libraryId) {
        out_.u8(byteOf(RecordType::binaryLibrary));
        out_.i32(libraryId);
        out_.text(format::libraryName);
    }

    void root(std::int32_t rootId, std::int32_t libraryId) {
        out_.u8(byteOf(RecordType::classWithMembersAndTypes));
        out_.i32(rootId);
        out_.text(toValidUtf8(record_.className));
        out_.i32(int32Of(record_.members.size()));
        // Names, type bytes, extra type data, library id and values each form a group of their own
        // in the stream, so these loops cannot be merged.
        for (const Member& member : record_.members)
            out_.text(toValidUtf8(member.name));
        for (const Member& member : record_.members) {
            // Relies on the two number types being the first alternatives of Value, at indexes 0
            // and 1, with the list types after them.
            const bool isList = member.value.index() >= 2;
            out_.u8(byteOf(isList ? BinaryType::systemClass : BinaryType::primitive));
        }
        for (const Member& member : record_.members)
            memberTypeInfo(member.value);
        out_.i32(libraryId);
        for (std::size_t i = 0; i < record_.members.size(); ++i)
            memberValue(i);
    }

    void memberTypeInfo(const Value& value) {
        if (std::holds_alternative<std::int32_t>(value)) {
            out_.u8(format::primitiveInt32);
        } else if (std::holds_alternative<float>(value)) {
            out_.u8(format::primitiveSingle);
        } else {
            // A null list has its class name written too: shapeOf() takes the class from the type
            // of the optional, not from its contents.
            out_.text(classNameOf(shapeOf(value).listClass));
        }
    }

    void memberValue(std::size_t index) {
        const Value& value = record_.members[index].value;
        if (const auto* number = std::get_if<std::int32_t>(&value)) return out_.i32(*number);
        if (const auto* real = std::get_if<float>(&value)) return out_.f32(*real);
        if (shapeOf(value).isNull) return out_.u8(byteOf(RecordType::objectNull));
        // The key holds the member index, so two members with equal lists still get separate list
        // objects.
        reference(ObjectKey{Kind::list, index}, index);
    }

    // Writes a reference to a list or array, queueing it if this is its first mention.
    void reference(const ObjectKey& key, std::size_t member) {
        const IdCounter::Lookup found = ids_.lookup(key);
        // A known key is already written or queued, so queueing only new ones writes each object
        // once.
        if (found.isNew) queue_.push_back({key, member, found.id});
        out_.u8(byteOf(RecordType::memberReference));
        out_.i32(found.id);
    }

    void list(const Job& job) {
        const ListShape shape = shapeOf(record_.members[job.member].value);
        std::int32_t& firstOfClass = firstListIds_[static_cast<std::size_t>(shape.listClass)];
        // Zero marks a class without a written list. The first list of a class carries the full
        // layout; later ones name that list's id and leave the layout out. The queue keeps its
        // order, so the list with the layout always comes first.
        if (firstOfClass == 0) {
            firstOfClass = job.id;
            listLayout(job.id, shape.listClass);
        } else {
            out_.u8(byteOf(RecordType::classWithId));
            out_.i32(job.id);
            out_.i32(firstOfClass);
        }
        // Every list of one class that never held an element shares one zero-length array.
        const std::int32_t capacity = capacityFor(shape.count);
        // The list's values must follow the order declared in listLayout(): items, size, version.
        // The items are only a reference here, and the array comes later from the queue.
        reference(capacity == 0
                      ? ObjectKey{Kind::emptyArray, static_cast<std::size_t>(shape.listClass)}
                      : ObjectKey{Kind::array, job.member},
                  job.member);
        out_.i32(int32Of(shape.count));
        out_.i32(int32Of(shape.count));  // _version: one per Add
    }

    void listLayout(std::int32_t id, ListClass listClass) {
        out_.u8(byteOf(RecordType::systemClassWithMembersAndTypes));
        out_.i32(id);
        out_.text(classNameOf(listClass));
        out_.i32(3);
        out_.text(format::listItems);
        out_.text(format::listSize);
        out_.text(format::listVersion);
        const BinaryType itemsType = listClass == ListClass::arrayList ? BinaryType::objectArray
                                     : listClass == ListClass::intList ? BinaryType::primitiveArray
                                                                       : BinaryType::stringArray;
        out_.u8(byteOf(itemsType));
        out_.u8(byteOf(BinaryType::primitive));
        out_.u8(byteOf(BinaryType::primitive));
        // Extra type data follows member order. Of the three items types only the primitive array
        // has any, so its element type must come before the two bytes for size and version.
        if (listClass == ListClass::intList) out_.u8(format::primitiveInt32);
        out_.u8(format::primitiveInt32);
        out_.u8(format::primitiveInt32);
    }

    void array(const Job& job) {
        const Value& value = record_.members[job.member].value;
        // For a shared empty array, job.member is merely the first list that asked for it. Any
        // empty list of the class would give the same bytes, since the capacity is 0 and no
        // elements follow.
        const std::int32_t capacity = capacityFor(shapeOf(value).count);
        // The lambdas dereference the list without a test because memberValue() writes null lists
        // in place and never queues them.
        std::visit(Overloaded{
                       [&](const std::optional<ObjectList>& list) {
                           arrayHeader(RecordType::arraySingleObject, job.id, capacity);
                           slots(list->elements, capacity);
                       },
                       [&](const std::optional<StringList>& list) {
                           arrayHeader(RecordType::arraySingleString, job.id, capacity);
                           slots(list->elements, capacity);
                       },
                       [&](const std::optional<IntList>& list) {
                           arrayHeader(RecordType::arraySinglePrimitive, job.id, capacity);
                           out_.u8(format::primitiveInt32);
                           for (const std::int32_t number : list->elements)
                               out_.i32(number);
                           // An int array has no null slots, so unused capacity is written as
                           // zeros: 5 numbers get a capacity of 8 and are followed by three zeros.
                           for (std::size_t i = list->elements.size();
                                i < static_cast<std::size_t>(capacity); ++i) {
                               out_.i32(0);
                           }
                       },
                       [](const auto&) {},
                   },
                   value);
    }

    void arrayHeader(RecordType type, std::int32_t id, std::int32_t length) {
        out_.u8(byteOf(type));
        out_.i32(id);
        out_.i32(length);
    }

    // The elements, then the unused capacity as nulls.
    template <class Elements>
    void slots(const Elements& elements, std::int32_t capacity) {
        // Nulls among the last elements merge with the unused capacity. For "a", null, null the
        // capacity is 4, so the text is followed by a single run of 2 + 1 = 3 nulls.
        NullRun nulls(out_);
        for (const auto& element : elements) {
            if (isNull(element)) {
                nulls.add(1);
            } else {
                nulls.flush();
                slot(element);
            }
        }
        nulls.add(capacity - static_cast<std::int64_t>(elements.size()));
        nulls.flush();
    }

    static bool isNull(const Element& element) {
        return std::holds_alternative<std::monostate>(element);
    }
    static bool isNull(const std::optional<Text>& element) { return !element; }

    void slot(const std::optional<Text>& element) { text(*element); }
    void slot(const Element& element) {
        // slots() has already taken out the nulls, so an element that is no Text must be an int32.
        // It is written boxed, with its type, because the array declares none.
        if (const auto* value = std::get_if<Text>(&element)) return text(*value);
        out_.u8(byteOf(RecordType::memberPrimitiveTyped));
        out_.u8(format::primitiveInt32);
        out_.i32(std::get<std::int32_t>(element));
    }

    // Equal texts are one object: written the first time, referred to after.
    void text(const std::string& raw) {
        // Repaired before the lookup, so raw texts that become equal through the repair share one
        // object.
        std::string value = toValidUtf8(raw);
        // The map's size before the insertion is the next free number, so new texts are numbered
        // 0, 1, 2 in order of first use. A known text keeps its number, which leads to its
        // existing id.
        const auto [interned, added] = textIndex_.try_emplace(std::move(value), textIndex_.size());
        const IdCounter::Lookup found = ids_.lookup({Kind::text, interned->second});
        if (found.isNew) {
            out_.u8(byteOf(RecordType::binaryObjectString));
            out_.i32(found.id);
            out_.text(interned->first);
        } else {
            out_.u8(byteOf(RecordType::memberReference));
            out_.i32(found.id);
        }
    }

    const Record& record_;
    ByteWriter out_;
    IdCounter ids_;
    std::deque<Job> queue_;
    // Id of the first list written for each ListClass, or 0 while there is none.
    std::int32_t firstListIds_[listClassCount] = {};
    std::map<std::string, std::size_t> textIndex_;
};

}  // namespace

std::vector<std::uint8_t> write(const Record& record) {
    return StreamWriter(record).write();
}

}  // namespace nrbf
