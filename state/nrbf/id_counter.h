#pragma once

// Gives object ids the way the format's reference writer does: one counter for every object,
// looked up in stream order, with a shortcut for the object looked up last.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace nrbf {

// Identifies one object of the stream being written.
struct ObjectKey {
    enum class Kind { record, library, list, array, emptyArray, text };
    Kind kind = Kind::record;
    std::size_t index = 0;  // member index, element-kind index or interned text index
    auto operator<=>(const ObjectKey&) const = default;
};

class IdCounter {
  public:
    struct Lookup {
        std::int32_t id = 0;
        bool isNew = false;  // the object must be written now (text) or queued (list, array)
    };

    // Looking up the last object again costs nothing. Any other lookup consumes the next
    // number: a new object gets it, a known one keeps its id and the number is wasted.
    Lookup lookup(const ObjectKey& key) {
        if (last_ == key) return {ids_.at(key), false};
        const std::int32_t number = next_++;
        last_ = key;
        const auto [found, inserted] = ids_.try_emplace(key, number);
        return {found->second, inserted};
    }

  private:
    std::int32_t next_ = 1;
    std::optional<ObjectKey> last_;
    std::map<ObjectKey, std::int32_t> ids_;
};

}  // namespace nrbf
