#pragma once

// A save record as JSON: ints and floats as numbers, lists as arrays, null lists and null
// elements as null, members in stream order. Shared by the save inspector and its tests.

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>

#include "state/nrbf/record.h"

namespace savedump {

using Json = nlohmann::ordered_json;

// The shortest decimal that reads back as the same float (0.4f prints as 0.4, not
// 0.4000000059604645). JSON has no NaN or infinity, so those are spelled out as texts.
inline Json floatJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char digits[32];
    const auto printed = std::to_chars(digits, digits + sizeof digits, value);
    double shortest = 0.0;
    std::from_chars(digits, printed.ptr, shortest);
    return shortest;
}

template <class List, class ElementToJson>
Json listJson(const std::optional<List>& list, ElementToJson&& elementJson) {
    if (!list) return nullptr;
    Json array = Json::array();
    for (const auto& element : list->elements)
        array.push_back(elementJson(element));
    return array;
}

inline Json elementJson(const nrbf::Element& element) {
    if (const auto* text = std::get_if<nrbf::Text>(&element)) return text->str();
    if (const auto* number = std::get_if<std::int32_t>(&element)) return *number;
    return nullptr;
}

inline Json valueJson(const nrbf::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (const auto* real = std::get_if<float>(&value)) return floatJson(*real);
    if (const auto* list = std::get_if<std::optional<nrbf::ObjectList>>(&value)) {
        return listJson(*list, elementJson);
    }
    if (const auto* list = std::get_if<std::optional<nrbf::IntList>>(&value)) {
        return listJson(*list, [](std::int32_t number) { return Json(number); });
    }
    return listJson(
        std::get<std::optional<nrbf::StringList>>(value),
        [](const std::optional<nrbf::Text>& text) { return text ? Json(text->str()) : Json(); });
}

inline Json fieldsJson(const nrbf::Record& record) {
    Json fields = Json::object();
    for (const nrbf::Member& member : record.members)
        fields[member.name] = valueJson(member.value);
    return fields;
}

}  // namespace savedump
