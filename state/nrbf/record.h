#pragma once

// The content of one save file: a record object with named members, as read from or written to
// an MS-NRBF stream. Only the member kinds the game's records use are modelled.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nrbf {

// A text held by a list. Elements that refer to one string object of the stream share one copy,
// so a list whose elements all name one long text costs that text once.
class Text {
  public:
    Text() : value_(std::make_shared<const std::string>()) {}
    Text(std::string text) : value_(std::make_shared<const std::string>(std::move(text))) {}
    Text(const char* text) : Text(std::string(text)) {}
    const std::string& str() const { return *value_; }
    operator const std::string&() const { return *value_; }
    bool operator==(const Text& other) const { return str() == other.str(); }
    bool sharesWith(const Text& other) const { return value_ == other.value_; }

  private:
    std::shared_ptr<const std::string> value_;
};

// One element of an untyped list: null, a text, or a boxed int32.
using Element = std::variant<std::monostate, Text, std::int32_t>;

// The untyped growable list (System.Collections.ArrayList).
struct ObjectList {
    std::vector<Element> elements;
    bool operator==(const ObjectList&) const = default;
};

// The typed list of 32-bit integers (List<int>).
struct IntList {
    std::vector<std::int32_t> elements;
    bool operator==(const IntList&) const = default;
};

// The typed list of texts (List<string>); elements may be null.
struct StringList {
    std::vector<std::optional<Text>> elements;
    bool operator==(const StringList&) const = default;
};

// A member value. A list member keeps its list class even when it is null, because the stream
// names the class of every member whatever its value.
using Value = std::variant<std::int32_t, float, std::optional<ObjectList>, std::optional<IntList>,
                           std::optional<StringList>>;

struct Member {
    std::string name;
    Value value;
    bool operator==(const Member&) const = default;
};

struct Record {
    std::string className;        // no namespace, e.g. "SaveCoin"
    std::vector<Member> members;  // in stream order

    // The member called `name`, or nullptr.
    const Member* find(std::string_view name) const {
        for (const Member& member : members) {
            if (member.name == name) return &member;
        }
        return nullptr;
    }
    bool operator==(const Record&) const = default;
};

}  // namespace nrbf
