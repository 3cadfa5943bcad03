/*
 * Turns the bytes of a save stream into a Record in two passes. read() has parseStream build a
 * table of objects by id; a Resolver then starts at the root object and follows references from
 * member to list object, from list object to its array, and from array slots to string objects.
 * Two pieces of state run through that walk: the path of object ids being read, which catches
 * cycles, and a budget that shrinks as lists are decoded. Both passes report problems by throwing
 * FormatError, which read() turns into an empty result and a message.
 */
#include "state/nrbf/reader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "state/nrbf/byte_reader.h"
#include "state/nrbf/object_table.h"

namespace nrbf {
namespace {

using format::BinaryType;

[[noreturn]] void fail(const std::string& message) {
    throw FormatError(message);
}

// Follows the references of a parsed stream from the root object and builds its Record.
class Resolver {
  public:
    // Null runs and shared objects let a few bytes stand for much content; `budget` bounds what
    // the decoded lists may hold (one unit per element plus the bytes of each distinct text:
    // elements naming one string object share its copy).
    Resolver(const ObjectTable& table, std::size_t budget) : table_(table), budget_(budget) {}

    // The layout's names and types and the object's values are parallel, so one index serves all
    // three, and members come out in stream order.
    Record root() {
        // Tested ahead of objectAt so that the message says it is the root that is missing.
        if (!table_.objects.contains(table_.rootId)) {
            fail("the root object " + std::to_string(table_.rootId) + " is missing");
        }
        const auto* object = std::get_if<ClassObject>(&objectAt(table_.rootId));
        if (object == nullptr) fail("the root object is not a class record");
        const ClassLayout& layout = table_.layouts[object->layout];
        Record record{layout.className, {}};
        // The root id stays on the path for the whole walk, so a list, array or element reference
        // that names the root is refused as a cycle.
        path_.push_back(table_.rootId);
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            const std::string& name = layout.memberNames[i];
            record.members.push_back(
                {name, member(name, layout.memberTypes[i], object->values[i])});
        }
        return record;
    }

  private:
    // The array behind a list object and the number of its slots in use.
    struct ListItems {
        // Points into the object table, which must outlive it.
        const ArrayObject* array = nullptr;
        // From 0 to array->length; a growable list may own more slots than it uses.
        std::int32_t size = 0;
    };

    const Object& objectAt(std::int32_t id) const {
        const auto found = table_.objects.find(id);
        if (found == table_.objects.end()) fail("object " + std::to_string(id) + " is missing");
        return found->second;
    }

    // Objects on the current path may not be reached again: that would be a cycle.
    const Object& enter(std::int32_t id, const std::string& memberName) {
        // A linear search is enough: the path holds the root and at most one list id.
        if (std::find(path_.begin(), path_.end(), id) != path_.end()) {
            fail("member " + memberName + " refers back to object " + std::to_string(id) +
                 ", which contains it");
        }
        return objectAt(id);
    }

    void charge(std::size_t units) {
        // Comparing before subtracting keeps the unsigned budget from wrapping round to a huge
        // value.
        if (units > budget_) fail("the lists hold more content than a stream of this size can");
        budget_ -= units;
    }

    // The declared type picks the decoder. Each list decoder returns an optional of its own list
    // type, so a null member still lands in the Value alternative of its declared class.
    Value member(const std::string& name, const MemberType& type, const Slot& slot) {
        if (type.binaryType == BinaryType::primitive) {
            if (const auto* number = std::get_if<std::int32_t>(&slot)) return *number;
            return std::get<float>(slot);  // the parser admits no other primitive
        }
        if (type.binaryType == BinaryType::systemClass) {
            if (type.className == format::arrayListClass) return objectList(name, slot);
            if (type.className == format::intListClass) return intList(name, slot);
            if (type.className == format::stringListClass) return stringList(name, slot);
        }
        // Reached by string, object, user-class and array members, and by system classes other
        // than the three lists.
        fail("member " + name + " has a type that save records do not use");
    }

    // Walks from a member's slot to the array behind its list, for all three list decoders. A null
    // member gives nullopt and any other departure throws, so a returned ListItems has an array of
    // the requested kind and a size within its length.
    std::optional<ListItems> listItems(const std::string& name, const Slot& slot,
                                       std::string_view listClass, ArrayKind kind) {
        if (std::holds_alternative<NullRun>(slot)) return std::nullopt;
        const auto* reference = std::get_if<Reference>(&slot);
        if (reference == nullptr) fail("member " + name + " holds a value where a list belongs");
        const std::string where = "member " + name;
        const auto* list = std::get_if<ClassObject>(&enter(reference->id, name));
        // An array or string object leaves `list` null and therefore `layout` too, so the next
        // test covers a wrong kind of object as well as a wrong class.
        const ClassLayout* layout = list ? &table_.layouts[list->layout] : nullptr;
        if (layout == nullptr || layout->className != listClass) {
            fail(where + " does not refer to a list of its declared class");
        }
        // Found by name, so the order of members in the list's layout does not matter; _version is
        // not looked at.
        const Slot* items = listMember(*list, *layout, format::listItems);
        const Slot* size = listMember(*list, *layout, format::listSize);
        const auto* itemsRef = items ? std::get_if<Reference>(items) : nullptr;
        const auto* sizeValue = size ? std::get_if<std::int32_t>(size) : nullptr;
        if (itemsRef == nullptr || sizeValue == nullptr) {
            fail(where + " refers to a list without its _items array or _size");
        }
        // With the list id on the path, an _items that names its own list is reported as a cycle.
        // If enter throws, the id is never popped, which is harmless because the exception ends
        // the walk.
        path_.push_back(reference->id);
        const auto* array = std::get_if<ArrayObject>(&enter(itemsRef->id, name));
        path_.pop_back();
        if (array == nullptr || array->kind != kind) {
            fail("the _items of member " + name + " is not an array of the list's element kind");
        }
        // Refusing negative sizes here is what allows the decoders to cast the size to size_t. For
        // an array of 4 slots, 0 to 4 pass.
        if (*sizeValue < 0 || *sizeValue > array->length) {
            fail("member " + name + " has _size " + std::to_string(*sizeValue) +
                 " outside its array of " + std::to_string(array->length) + " slots");
        }
        return ListItems{array, *sizeValue};
    }

    static const Slot* listMember(const ClassObject& list, const ClassLayout& layout,
                                  std::string_view memberName) {
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            if (layout.memberNames[i] == memberName) return &list.values[i];
        }
        return nullptr;
    }

    // Calls `visit` with each of the first `size` slots, null runs counted slot by slot.
    template <class Visit>
    void eachSlot(const ListItems& items, Visit&& visit) {
        // With size 5 and slots {reference, run of 10 nulls}, the reference is visited once, then
        // the run min(10, 4) = 4 times, and the loop ends with nothing remaining. 64 bits hold
        // both the signed size and the unsigned run count.
        std::int64_t remaining = items.size;
        for (const Slot& slot : items.array->slots) {
            if (remaining == 0) break;
            const auto* run = std::get_if<NullRun>(&slot);
            const std::int64_t covered = std::min<std::int64_t>(run ? run->count : 1, remaining);
            for (std::int64_t i = 0; i < covered; ++i)
                visit(slot);
            remaining -= covered;
        }
    }

    // The text of string object `id`. Every element naming the object shares one copy, and its
    // bytes are charged once: the stream really holds them once.
    Text text(const std::string& name, std::int32_t id) {
        const auto* string = std::get_if<StringObject>(&enter(id, name));
        if (string == nullptr) fail("an element of member " + name + " is neither text nor number");
        // try_emplace leaves an empty Text on first sight, filled in below; later elements find
        // the finished one. A 1000-byte text named by 50 elements thus costs 50 + 1000 units.
        const auto [found, first] = texts_.try_emplace(id);
        if (first) {
            charge(string->text.size());
            found->second = Text(string->text);
        }
        return found->second;
    }

    std::optional<ObjectList> objectList(const std::string& name, const Slot& slot) {
        const auto items = listItems(name, slot, format::arrayListClass, ArrayKind::objects);
        if (!items) return std::nullopt;
        // Charged before reserving, so a short null run that stands for a huge list is refused
        // before memory is set aside for it.
        charge(static_cast<std::size_t>(items->size));
        ObjectList list;
        list.elements.reserve(static_cast<std::size_t>(items->size));
        eachSlot(*items, [&](const Slot& element) {
            if (const auto* reference = std::get_if<Reference>(&element)) {
                list.elements.emplace_back(text(name, reference->id));
            } else if (const auto* number = std::get_if<std::int32_t>(&element)) {
                list.elements.emplace_back(*number);
            } else if (std::holds_alternative<float>(element)) {
                fail("member " + name + " holds a boxed float, which save records do not use");
            } else {
                // What is left is a null run, visited once for each null it covers, so one null is
                // added per visit.
                list.elements.emplace_back(std::monostate{});
            }
        });
        return list;
    }

    std::optional<StringList> stringList(const std::string& name, const Slot& slot) {
        const auto items = listItems(name, slot, format::stringListClass, ArrayKind::strings);
        if (!items) return std::nullopt;
        charge(static_cast<std::size_t>(items->size));
        StringList list;
        list.elements.reserve(static_cast<std::size_t>(items->size));
        eachSlot(*items, [&](const Slot& element) {
            if (const auto* reference = std::get_if<Reference>(&element)) {
                list.elements.emplace_back(text(name, reference->id));
            } else {
                list.elements.emplace_back(std::nullopt);  // the parser admits only nulls besides
            }
        });
        return list;
    }

    std::optional<IntList> intList(const std::string& name, const Slot& slot) {
        const auto items = listItems(name, slot, format::intListClass, ArrayKind::ints);
        if (!items) return std::nullopt;
        charge(static_cast<std::size_t>(items->size));
        const auto begin = items->array->ints.begin();
        // Copies only the slots in use: an array of 4 with _size 3 yields its first 3 numbers.
        return IntList{{begin, begin + items->size}};
    }

    // Held by reference, so the table must outlive the Resolver; the finished Record copies what
    // it needs and does not depend on it.
    const ObjectTable& table_;
    std::size_t budget_;
    std::vector<std::int32_t> path_;
    std::unordered_map<std::int32_t, Text> texts_;  // string objects already resolved
};

}  // namespace

std::optional<Record> read(std::span<const std::uint8_t> bytes, std::string* error) {
    try {
        const ObjectTable table = parseStream(bytes);
        // The budget is 16 units per stream byte plus 1 MiB, so small streams still get room: 100
        // bytes give 1600 + 1048576 = 1050176 units.
        return Resolver(table, 16 * bytes.size() + (std::size_t{1} << 20)).root();
    } catch (const FormatError& failure) {
        if (error != nullptr) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace nrbf
