// Reads a component's fields from its scene description. Every key must be consumed by the
// component; a key it does not know, a value of the wrong kind or a reference to an object
// that does not exist is an error naming the file, the object and the field.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"

namespace engine {

class Component;
class GameObject;
struct Operation;

class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A button press or tap bound in the scene: an operation of a component on a target object.
struct Binding {
    GameObject* target = nullptr;
    Component* component = nullptr;
    const Operation* operation = nullptr;
    std::string argument;
    std::string text;  // "Main Camera: HalamanManager.Option", for messages
    void invoke() const;
};

class FieldReader {
  public:
    using Resolver = std::function<GameObject*(const std::string&)>;
    FieldReader(const nlohmann::json& fields, std::string where, Resolver resolve,
                GameObject* self);

    bool has(const char* key) const { return fields_.contains(key); }
    void field(const char* key, bool& value);
    void field(const char* key, int& value);
    void field(const char* key, float& value);
    void field(const char* key, std::string& value);
    void field(const char* key, Vec2& value);
    void field(const char* key, Vec3& value);
    void field(const char* key, Color& value);
    void field(const char* key, std::vector<std::string>& value);
    void field(const char* key, std::vector<float>& value);
    void field(const char* key, std::vector<int>& value);
    // A list of rows, each a list of texts (a table of words).
    void field(const char* key, std::vector<std::vector<std::string>>& value);
    // One of the given words.
    void choice(const char* key, std::string& value, const std::vector<std::string>& allowed);
    void object(const char* key, GameObject*& value);
    void objects(const char* key, std::vector<GameObject*>& value);
    // A component of type T on the named object (an error if the object has none).
    template <class T>
    void component(const char* key, T*& value) {
        GameObject* o = nullptr;
        object(key, o);
        if (!o) return;
        value = o->get<T>();
        if (!value) fail(key, "object \"" + o->name() + "\" lacks the component this field needs");
    }
    // A binding or a list of them: {"target": OBJECT, "call": "Type.operation", "arg": TEXT}.
    void bindings(const char* key, std::vector<Binding>& value);

    // Called by the loader when the component has read its fields.
    void finish() const;
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const;
    const std::string& where() const { return where_; }

  private:
    const nlohmann::json* take(const char* key);
    Binding readBinding(const char* key, const nlohmann::json& j);
    const nlohmann::json& fields_;
    std::string where_;
    Resolver resolve_;
    GameObject* self_;
    std::set<std::string> used_;
};

// Reads JSON values of the scene format.
Vec2 jsonVec2(const nlohmann::json& j, const std::string& what);
Vec3 jsonVec3(const nlohmann::json& j, const std::string& what);
Color jsonColor(const nlohmann::json& j, const std::string& what);

}  // namespace engine
