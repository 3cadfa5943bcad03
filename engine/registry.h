// The component types a scene file may name, and the operations its buttons may bind to
// ("KitchenScript.EnterKtichen" with one text argument). Each component type registers itself
// from its own source file with MARUBEL_COMPONENT; the table is type information only and
// never changes after start-up.
#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/component.h"

namespace engine {

enum class ArgKind { None, Text, Int, Float };

struct Operation {
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const std::string&)> call;
};

// Strict number parsing for bound arguments and numeric text.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, Operation> operations;
};

// A component type registered twice, or an operation called by a name no type registers: a
// mistake in the game's code, never in its data.
class RegistryError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class ComponentRegistry {
  public:
    static ComponentRegistry& types();
    // Throws RegistryError when a type of that name is registered already.
    void add(ComponentType type);
    const ComponentType* find(const std::string& name) const;

  private:
    std::map<std::string, ComponentType> types_;
};

// What a call of an operation by name came to.
enum class CallResult {
    Done,
    NoTarget,     // no object was given
    NoComponent,  // the object has no component of the type
};

// Calls a registered operation ("KitchenScript.translateFood") on the component of that type on
// `target`: the way a component reaches a part of the game that a scene may not have, which it
// then does without. A name that no registered type has (a misspelt type or operation) throws
// RegistryError, so the first test that passes there finds it.
CallResult callOperation(GameObject* target, const std::string& call, const std::string& arg = "");

// Helps a component type list its bound operations.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class R>
    TypeBuilder& op(const std::string& name, R (T::*fn)()) {
        type_.operations[name] = {
            ArgKind::None, [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); }};
        return *this;
    }
    template <class R, class A>
    TypeBuilder& op(const std::string& name, R (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<Arg, std::string>) {
            type_.operations[name] = {ArgKind::Text, [fn](Component& c, const std::string& a) {
                                          (static_cast<T&>(c).*fn)(a);
                                      }};
        } else if constexpr (std::is_same_v<Arg, int>) {
            type_.operations[name] = {ArgKind::Int, [fn](Component& c, const std::string& a) {
                                          (static_cast<T&>(c).*fn)(parseInt(a).value_or(0));
                                      }};
        } else {
            static_assert(std::is_same_v<Arg, float>, "bound operations take text, int or float");
            type_.operations[name] = {ArgKind::Float, [fn](Component& c, const std::string& a) {
                                          (static_cast<T&>(c).*fn)(parseFloat(a).value_or(0));
                                      }};
        }
        return *this;
    }

  private:
    ComponentType& type_;
};

// True unless T surely inherits the base's empty entry point (a hidden one counts as its own).
template <class T>
constexpr bool ownsUpdate() {
    if constexpr (requires { &T::onUpdate; })
        return !std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>;
    else
        return true;
}
template <class T>
constexpr bool ownsFixedUpdate() {
    if constexpr (requires { &T::onFixedUpdate; })
        return !std::is_same_v<decltype(&T::onFixedUpdate), void (Component::*)()>;
    else
        return true;
}

template <class T>
struct ComponentRegistration {
    template <class Describe>
    ComponentRegistration(const char* name, Describe describe) {
        ComponentType type{name,
                           [name] {
                               auto c = std::make_unique<T>();
                               c->setTypeName(name);
                               c->setEntryPoints(ownsUpdate<T>(), ownsFixedUpdate<T>());
                               return c;
                           },
                           {}};
        TypeBuilder<T> builder(type);
        describe(builder);
        ComponentRegistry::types().add(std::move(type));
    }
};

}  // namespace engine

// Registers component class T under its own name, with the operations that scenes may bind:
//   MARUBEL_COMPONENT(KitchenScript, t.op("EnterKtichen", &KitchenScript::EnterKtichen);)
#define MARUBEL_COMPONENT(T, ...)                                             \
    static const ::engine::ComponentRegistration<T> marubel_registration_##T( \
        #T, [](::engine::TypeBuilder<T>& t) {                                 \
            (void)t;                                                          \
            __VA_ARGS__                                                       \
        })
