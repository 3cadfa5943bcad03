// One screen of the game: its objects, their components and their timed sequences.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/scheduler.h"

namespace engine {

class Box2D;
class Camera;
class Component;
class Game;
struct Services;

class Scene {
  public:
    Scene(Game& game, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Game& game() const { return game_; }
    Services& services() const;

    GameObject& createObject(std::string name, GameObject* parent);
    // Finding by name or tag sees only objects that are active in the hierarchy.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    // Shown or hidden: the first object of that name in scene order.
    GameObject* findAny(std::string_view name) const;
    // A name the code of component type `by` looked for and the scene lacks: logged once, and
    // listed for the tests.
    void noteMissing(std::string_view name, std::string_view by);
    const std::vector<std::string>& missingNames() const { return missing_; }
    // A name followed by child indexes: "espresso/2" is the third child of "espresso".
    GameObject* findPath(std::string_view path) const;

    const std::vector<GameObject*>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    Camera* camera() const;

    // Components in scene order; the loader adds each as it creates it.
    void addComponent(Component& c);
    const std::vector<Component*>& components() const { return components_; }

    // State the components of this scene share, one object of each type: made on first use
    // from the run's services, gone with the scene after its components. The game keeps its
    // model here, so components reach it by type and two scenes never share it.
    template <class T>
    T& shared() {
        std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(services());
        return *static_cast<T*>(slot.get());
    }

    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }

    void create();  // creation entry points, once, in scene order
    void frame();   // one logic frame: fixed steps, every-frame calls, due sequences
    void quit();    // application-quit notification
    int64_t frameCount() const { return frames_; }
    double time() const { return static_cast<double>(frames_) / 60.0; }

  private:
    void fixedStep();
    void checkContacts();
    Game& game_;
    std::string name_;
    // Declared before the objects, so it outlives every component.
    std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // Looked up by string_view without making a string: components look names up every frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
    std::vector<Component*> components_;
    std::vector<Component*> updaters_;       // those with an every-frame entry point
    std::vector<Component*> fixedUpdaters_;  // those with a fixed-step entry point
    Camera* camera_ = nullptr;               // the first camera added
    std::vector<Box2D*> boxes_;              // every contact box, checked each fixed step
    Scheduler scheduler_;
    std::vector<std::string> missing_;
    int64_t frames_ = 0;
    int64_t fixedSteps_ = 0;
    int fixedAccumulator_ = 0;  // in 1/300 s: a frame adds 5, a fixed step takes 6
    std::set<std::pair<const GameObject*, const GameObject*>> touching_;
};

}  // namespace engine
