/*
 * Maps component type names to their descriptions and runs their operations by "Type.operation"
 * text. Registrations fill the table through types() and add(); callOperation() then splits the
 * text at its first dot, finds the operation, and applies it to the matching component of the
 * target. The number parsers at the end turn text arguments into values and return nothing unless
 * the whole text, less outer spaces, is a number.
 */
#include "engine/registry.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {

ComponentRegistry& ComponentRegistry::types() {
    // Built on first call, so registrations made by static objects in other source files find a
    // ready table whatever order those files initialise in.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::add(ComponentType type) {
    // Copied first because the move below may leave type.name empty before the message needs it.
    std::string name = type.name;
    if (!types_.emplace(name, std::move(type)).second)
        throw RegistryError("component type " + name + " is registered twice");
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

CallResult callOperation(GameObject* target, const std::string& call, const std::string& arg) {
    const auto dot = call.find('.');
    const std::string typeName = call.substr(0, dot);
    const ComponentType* type =
        dot == std::string::npos ? nullptr : ComponentRegistry::types().find(typeName);
    const Operation* op = nullptr;
    if (type)
        if (auto it = type->operations.find(call.substr(dot + 1)); it != type->operations.end())
            op = &it->second;
    // Tested before the target, so a misspelt name throws even when there is no object to call.
    if (!op) throw RegistryError("no registered operation \"" + call + "\"");
    if (!target) return CallResult::NoTarget;
    // Only the first component of the type is called. The name match is what makes the operation's
    // static_cast to that type valid.
    for (const auto& c : target->components())
        if (typeName == c->typeName()) {
            op->call(*c, arg);
            return CallResult::Done;
        }
    return CallResult::NoComponent;
}

std::optional<int> parseInt(std::string_view text) {
    // Most texts read every frame are short plain numbers ("200", "12"): read them directly.
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the loop needs no overflow
    // check; longer texts go to from_chars, which reports overflow.
    if (!text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), isDigit)) {
        int digits = 0;
        for (char c : text)
            digits = digits * 10 + (c - '0');
        return digits;
    }
    int value = 0;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // strtof needs a terminating null, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    float value = std::strtof(copy.c_str(), &end);
    // Parsing must reach the end: "1.5x" stops at the x and gives nothing.
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

}  // namespace engine
