/*
 * Reads JSON fields into a component's variables and rejects what does not fit, with an error that
 * names the place and the field. Each reading call handles one key: take() finds the value and
 * records the key as used, and a key left out of the JSON leaves the variable as it was. finish()
 * must come last, because it reports the keys that no call took. Object names go through the
 * resolver, and bindings are resolved to pointers and their arguments checked while reading, so
 * invoke() only has to skip an empty binding.
 */
#include "engine/fields.h"

#include <cstdio>

#include "engine/component.h"
#include "engine/registry.h"

namespace engine {

using nlohmann::json;

void Binding::invoke() const {
    if (component && operation) operation->call(*component, argument);
}

namespace {

float number(const json& j, const std::string& what) {
    if (!j.is_number()) throw SceneError(what + " must be a number, not " + j.dump());
    return j.get<float>();
}

}  // namespace

Vec2 jsonVec2(const json& j, const std::string& what) {
    if (!j.is_array() || j.size() != 2) throw SceneError(what + " must be [x, y], not " + j.dump());
    return {number(j[0], what), number(j[1], what)};
}

Vec3 jsonVec3(const json& j, const std::string& what) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3))
        throw SceneError(what + " must be [x, y] or [x, y, z], not " + j.dump());
    // With two numbers z is 0: [3, 4] gives (3, 4, 0).
    return {number(j[0], what), number(j[1], what), j.size() == 3 ? number(j[2], what) : 0.0f};
}

Color jsonColor(const json& j, const std::string& what) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = 0;
        // The length is checked because the scan would stop after eight digits and ignore the
        // rest. With six digits alpha stays 255: "#ff8000" fills three values and gives about (1,
        // 0.5, 0, 1).
        if (s.size() == 7 || s.size() == 9)
            n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
        if (n < 3)
            throw SceneError(what + " must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], not " +
                             j.dump());
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw SceneError(what + " must be \"#RRGGBB\" or [r, g, b, a], not " + j.dump());
    // List parts are already on the scale where 1 is full, so they are not divided by 255; a
    // missing alpha is 1.
    return {number(j[0], what), number(j[1], what), number(j[2], what),
            j.size() == 4 ? number(j[3], what) : 1.0f};
}

FieldReader::FieldReader(const json& fields, std::string where, Resolver resolve, GameObject* self)
    : fields_(fields), where_(std::move(where)), resolve_(std::move(resolve)), self_(self) {}

void FieldReader::fail(const std::string& key, const std::string& problem) const {
    // Always throws, and the callers depend on that: the lines after a fail() use the value as one
    // that has passed.
    throw SceneError(where_ + ": field '" + key + "': " + problem);
}

const json* FieldReader::take(const char* key) {
    if (!fields_.contains(key)) return nullptr;
    used_.insert(key);
    return &fields_[key];
}

void FieldReader::field(const char* key, bool& value) {
    if (auto* j = take(key)) {
        if (!j->is_boolean()) fail(key, "must be true or false, not " + j->dump());
        value = j->get<bool>();
    }
}

void FieldReader::field(const char* key, int& value) {
    if (auto* j = take(key)) {
        // 3.0 is refused as well, since the parser stores it as a floating-point number.
        if (!j->is_number_integer()) fail(key, "must be a whole number, not " + j->dump());
        value = j->get<int>();
    }
}

void FieldReader::field(const char* key, float& value) {
    if (auto* j = take(key)) {
        if (!j->is_number()) fail(key, "must be a number, not " + j->dump());
        value = j->get<float>();
    }
}

void FieldReader::field(const char* key, std::string& value) {
    if (auto* j = take(key)) {
        if (!j->is_string()) fail(key, "must be a text, not " + j->dump());
        value = j->get<std::string>();
    }
}

void FieldReader::field(const char* key, Vec2& value) {
    // The conversion does not know the key, so its error is caught and thrown again with the place
    // and the key in front.
    if (auto* j = take(key)) try {
            value = jsonVec2(*j, "value");
        } catch (const SceneError& e) {
            fail(key, e.what());
        }
}

void FieldReader::field(const char* key, Vec3& value) {
    if (auto* j = take(key)) try {
            value = jsonVec3(*j, "value");
        } catch (const SceneError& e) {
            fail(key, e.what());
        }
}

void FieldReader::field(const char* key, Color& value) {
    if (auto* j = take(key)) try {
            value = jsonColor(*j, "value");
        } catch (const SceneError& e) {
            fail(key, e.what());
        }
}

void FieldReader::field(const char* key, std::vector<std::string>& value) {
    if (auto* j = take(key)) {
        if (!j->is_array()) fail(key, "must be a list of texts");
        // The list in the scene replaces the default list instead of adding to it.
        value.clear();
        for (const auto& e : *j) {
            if (!e.is_string()) fail(key, "must be a list of texts, has " + e.dump());
            value.push_back(e.get<std::string>());
        }
    }
}

void FieldReader::field(const char* key, std::vector<float>& value) {
    if (auto* j = take(key)) {
        if (!j->is_array()) fail(key, "must be a list of numbers");
        value.clear();
        for (const auto& e : *j) {
            if (!e.is_number()) fail(key, "must be a list of numbers, has " + e.dump());
            value.push_back(e.get<float>());
        }
    }
}

void FieldReader::field(const char* key, std::vector<int>& value) {
    if (auto* j = take(key)) {
        if (!j->is_array()) fail(key, "must be a list of whole numbers");
        value.clear();
        for (const auto& e : *j) {
            if (!e.is_number_integer())
                fail(key, "must be a list of whole numbers, has " + e.dump());
            value.push_back(e.get<int>());
        }
    }
}

void FieldReader::field(const char* key, std::vector<std::vector<std::string>>& value) {
    if (auto* j = take(key)) {
        if (!j->is_array()) fail(key, "must be a list of rows of texts");
        value.clear();
        for (const auto& row : *j) {
            if (!row.is_array()) fail(key, "must be a list of rows of texts, has " + row.dump());
            auto& out = value.emplace_back();
            for (const auto& e : row) {
                if (!e.is_string()) fail(key, "must be a list of rows of texts, has " + e.dump());
                out.push_back(e.get<std::string>());
            }
        }
    }
}

void FieldReader::choice(const char* key, std::string& value,
                         const std::vector<std::string>& allowed) {
    // Reads into a copy, so that value changes only once the text is known to be allowed. The
    // default goes through the same test: with the field absent, a default outside the list fails
    // too.
    std::string v = value;
    field(key, v);
    for (const auto& a : allowed)
        if (a == v) {
            value = v;
            return;
        }
    std::string list;
    for (const auto& a : allowed)
        list += (list.empty() ? "" : ", ") + a;
    fail(key, "must be one of " + list + ", not \"" + v + "\"");
}

void FieldReader::object(const char* key, GameObject*& value) {
    if (auto* j = take(key)) {
        // An explicit null clears the reference, while an absent field keeps it.
        if (j->is_null()) {
            value = nullptr;
            return;
        }
        if (!j->is_string()) fail(key, "must name an object, not " + j->dump());
        value = resolve_(j->get<std::string>());
        if (!value) fail(key, "no object named \"" + j->get<std::string>() + "\"");
    }
}

void FieldReader::objects(const char* key, std::vector<GameObject*>& value) {
    if (auto* j = take(key)) {
        if (!j->is_array()) fail(key, "must be a list of object names");
        value.clear();
        for (const auto& e : *j) {
            // Null is refused here, unlike in a single reference, so the list holds no null
            // pointers.
            if (!e.is_string()) fail(key, "must be a list of object names, has " + e.dump());
            GameObject* o = resolve_(e.get<std::string>());
            if (!o) fail(key, "no object named \"" + e.get<std::string>() + "\"");
            value.push_back(o);
        }
    }
}

// Turns the names in a binding into pointers. The target's components must be attached by now,
// because one of them is picked here. For example, "Lamp.toggle" with no target looks for a Lamp
// component on the reader's own object and takes toggle from the operations registered for that
// type.
Binding FieldReader::readBinding(const char* key, const json& j) {
    if (!j.is_object() || !j.contains("call") || !j["call"].is_string())
        fail(key, "a binding is {\"target\": OBJECT, \"call\": \"Type.operation\", \"arg\": TEXT}");
    // A misspelled optional key such as "args" would otherwise be ignored silently.
    for (const auto& [k, v] : j.items())
        if (k != "target" && k != "call" && k != "arg")
            fail(key, "unknown binding key '" + k + "'");
    Binding b;
    std::string targetName = j.value("target", "");
    // Without a target the binding goes to the reader's own object; a reader made without one
    // fails in the next check.
    b.target = targetName.empty() ? self_ : resolve_(targetName);
    if (!b.target) fail(key, "binding to an object that does not exist: \"" + targetName + "\"");
    std::string call = j["call"].get<std::string>();
    auto dot = call.find('.');
    if (dot == std::string::npos)
        fail(key, "call must be \"Type.operation\", not \"" + call + "\"");
    std::string typeName = call.substr(0, dot), opName = call.substr(dot + 1);
    const ComponentType* type = ComponentRegistry::types().find(typeName);
    if (!type) fail(key, "unknown component type \"" + typeName + "\" in \"" + call + "\"");
    auto op = type->operations.find(opName);
    if (op == type->operations.end()) fail(key, "unknown operation \"" + call + "\"");
    // Points into the registered type's own table, so that entry has to stay in place as long as
    // the binding is used.
    b.operation = &op->second;
    // The names are compared as text, not as pointers. The loop does not stop at a match, so of
    // two components of the same type the last one is bound.
    for (const auto& c : b.target->components())
        if (std::string(c->typeName()) == typeName) b.component = c.get();
    if (!b.component)
        fail(key,
             "object \"" + b.target->name() + "\" has no " + typeName + " for \"" + call + "\"");
    if (j.contains("arg")) {
        const json& a = j["arg"];
        // A number may be written without quotes: 5 and "5" both give the text "5".
        b.argument = a.is_string() ? a.get<std::string>() : a.dump();
    }
    // Checked while reading, so that a bad argument is reported with its field instead of turning
    // up when the binding is invoked.
    switch (b.operation->arg) {
        case ArgKind::None:
            if (j.contains("arg")) fail(key, "\"" + call + "\" takes no argument");
            break;
        case ArgKind::Int:
            if (!parseInt(b.argument))
                fail(key, "\"" + call + "\" needs a whole number, not \"" + b.argument + "\"");
            break;
        case ArgKind::Float:
            if (!parseFloat(b.argument))
                fail(key, "\"" + call + "\" needs a number, not \"" + b.argument + "\"");
            break;
        case ArgKind::Text:
            break;
    }
    b.text = b.target->name() + ": " + call;
    return b;
}

void FieldReader::bindings(const char* key, std::vector<Binding>& value) {
    if (auto* j = take(key)) {
        value.clear();
        // A single binding may be given without a list around it.
        if (j->is_array())
            for (const auto& e : *j)
                value.push_back(readBinding(key, e));
        else
            value.push_back(readBinding(key, *j));
    }
}

void FieldReader::finish() const {
    // Catches misspelled fields, which would otherwise leave the default in force without a word;
    // "type" is exempt.
    for (const auto& [key, value] : fields_.items())
        if (key != "type" && !used_.count(key)) fail(key, "unknown field");
}

}  // namespace engine
