// The base of every behaviour attached to a game object: the engine's widgets and the game's
// components alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/services.h"

namespace engine {

class FieldReader;
class Game;
class Input;
using SequenceId = uint64_t;

class Component {
  public:
    virtual ~Component() = default;

    // Entry points. Creation runs once for every component when its scene loads, after every
    // object exists, in scene order and before the first frame. The others run only while
    // the object is active in the hierarchy and the component enabled.
    virtual void onCreate() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onQuit() {}
    // A 2D box of this object began to touch another object's box.
    virtual void onContact(GameObject& other) {}
    // Reads the component's scene-set fields; called once at load, before any creation.
    virtual void readFields(FieldReader& fields) {}

    GameObject& gameObject() const { return *object_; }
    Scene& scene() const { return object_->scene(); }
    Services& services() const;
    Game& game() const;
    const Input& input() const;
    Log& log() const { return services().log; }
    PreferenceStore& prefs() const { return services().prefs; }

    // The name the component type was registered under ("CharacterScript").
    const char* typeName() const { return typeName_; }
    void setTypeName(const char* name) { typeName_ = name; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

    // Whether the type has its own every-frame and fixed-step entry points. The scene calls
    // only those that have, so the many widgets without any cost nothing per frame. Types
    // made by the registry are told; any other component is called every frame.
    bool hasUpdate() const { return hasUpdate_; }
    bool hasFixedUpdate() const { return hasFixedUpdate_; }
    void setEntryPoints(bool update, bool fixedUpdate) {
        hasUpdate_ = update;
        hasFixedUpdate_ = fixedUpdate;
    }

    // The one strict look-up of an object that the component's code names (shown or hidden),
    // for the parts a scene's fields do not carry. A name the scene lacks answers null, is logged
    // once and is listed in scene().missingNames(), which the scene tests require to be empty.
    GameObject* named(std::string_view name) const;
    template <class T>
    T* namedComponent(std::string_view name) const {
        GameObject* o = named(name);
        return o ? o->get<T>() : nullptr;
    }

    // Finding objects: by name or tag among the active objects of the scene.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent(std::string_view objectName) const {
        GameObject* o = find(objectName);
        return o ? o->get<T>() : nullptr;
    }

    // Timed sequences owned by this component. They end with their scene.
    SequenceId after(double seconds, std::function<void()> fn);
    SequenceId nextFrame(std::function<void()> fn);
    SequenceId nextFixedStep(std::function<void()> fn);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    bool isRunning(SequenceId id) const;

    // Fixed time steps of the logic.
    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr float kFixedStepTime = 0.02f;

  private:
    friend class GameObject;
    void attach(GameObject& object) { object_ = &object; }
    GameObject* object_ = nullptr;
    const char* typeName_ = "";
    bool enabled_ = true;
    bool hasUpdate_ = true;
    bool hasFixedUpdate_ = true;
};

}  // namespace engine
