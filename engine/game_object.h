// A named object of a scene: tag, active flag, ordered children, a transform, an optional
// screen rectangle (for interface objects), a display layer and drawing order, components.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math.h"

namespace engine {

class Component;
class Scene;

enum class Edge { Left, Right, Top, Bottom };

// Placement of an interface object inside its parent's rectangle, in canvas units (y up):
// each corner is an anchor point (fractions of the parent) plus an offset.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 offsetMin{-50, -50}, offsetMax{50, 50};
    Vec2 pivot{0.5f, 0.5f};
    Rect resolve(const Rect& parent) const;
    // Pins the rectangle to one edge of the parent at `inset` from it, `size` wide (or high).
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The inset from `edge` that the rectangle has now (the reverse of the above).
    float insetFromParentEdge(Edge edge) const;
};

class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    Scene& scene() const { return scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active) { active_ = active; }

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    // Children by index, shown or hidden; null when out of range.
    GameObject* child(size_t index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setParent(GameObject* parent);
    // "Canvas/panel/btn": the names from the root down.
    std::string path() const;

    // Transform. Positions are world coordinates for world objects and canvas-unit offsets for
    // interface objects.
    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p) { position_ = p; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }
    Vec3 lossyScale() const;
    float rotation() const { return rotation_; }  // degrees about the screen axis
    void setRotation(float degrees) { rotation_ = degrees; }

    // Interface objects have a rectangle; world objects do not.
    RectTransform* rect() const { return rect_.get(); }
    RectTransform& makeRect();

    // Display layer and drawing order; an object without its own takes its parent's.
    const std::string& layer() const { return layer_; }
    bool hasLayer() const { return !layer_.empty(); }
    void setLayer(std::string layer) { layer_ = std::move(layer); }
    int order() const { return order_; }
    bool hasOrder() const { return hasOrder_; }
    void setOrder(int order) {
        order_ = order;
        hasOrder_ = true;
    }
    const std::string& effectiveLayer() const;
    int effectiveOrder() const;
    // A panel kept on the hidden layer until it opens, whose pictures and texts the window makes
    // ahead in idle time, so that opening it draws at once.
    bool preparedAhead() const { return preparedAhead_; }
    void setPreparedAhead(bool on) { preparedAhead_ = on; }

    // The first component that is a T, or null. Components are only ever added, so each answer
    // is remembered (per type) until the next component comes: components ask for each other
    // every frame, and a search through an object's many components is not free.
    template <class T>
    T* get() const {
        const std::type_info* type = &typeid(T);
        for (const FoundComponent& f : found_)
            if (f.type == type) return static_cast<T*>(const_cast<void*>(f.component));
        T* result = nullptr;
        for (const auto& c : components_)
            if ((result = dynamic_cast<T*>(c.get()))) break;
        found_.push_back({type, static_cast<const void*>(result)});
        return result;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& addComponent(std::unique_ptr<Component> component);

  private:
    Scene& scene_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 position_{};
    Vec3 scale_{1, 1, 1};
    float rotation_ = 0;
    std::unique_ptr<RectTransform> rect_;
    std::string layer_;
    int order_ = 0;
    bool hasOrder_ = false;
    bool preparedAhead_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    struct FoundComponent {
        const std::type_info* type;
        const void* component;  // the T* that get<T>() answered, or null
    };
    mutable std::vector<FoundComponent> found_;
};

// Shows or hides an object the scene may lack.
inline void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace engine
