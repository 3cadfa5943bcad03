/*
 * Computes where objects stand and what they inherit by walking the parent links, afresh on each
 * call. Moving an object in the tree therefore changes its world position, layer and order without
 * further work. The links run both ways, parent_ upward and children_ downward, and setParent
 * keeps the two in step. Neither link owns the object it points to; components, however, are owned
 * by their object.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/component.h"

namespace engine {

// Equal anchors give a fixed size, anchors apart stretch with the parent. In a parent 1080 wide at
// x 0, the default anchors of 0.5 and offsets of -50 and 50 give x from 490 to 590.
Rect RectTransform::resolve(const Rect& p) const {
    float x0 = p.x + anchorMin.x * p.w + offsetMin.x;
    float y0 = p.y + anchorMin.y * p.h + offsetMin.y;
    float x1 = p.x + anchorMax.x * p.w + offsetMax.x;
    float y1 = p.y + anchorMax.y * p.h + offsetMax.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    switch (edge) {
        case Edge::Left:
            anchorMin.x = anchorMax.x = 0;
            offsetMin.x = inset;
            offsetMax.x = inset + size;
            break;
        // Offsets from the far edge are negative: inset 20 and size 100 give -120 and -20, which
        // is 960 to 1060 in a parent 1080 wide. The other axis is left alone.
        case Edge::Right:
            anchorMin.x = anchorMax.x = 1;
            offsetMax.x = -inset;
            offsetMin.x = -inset - size;
            break;
        case Edge::Bottom:
            anchorMin.y = anchorMax.y = 0;
            offsetMin.y = inset;
            offsetMax.y = inset + size;
            break;
        case Edge::Top:
            anchorMin.y = anchorMax.y = 1;
            offsetMax.y = -inset;
            offsetMin.y = -inset - size;
            break;
    }
}

// Reads the offset without looking at the anchors, so it is the inset from the edge only while the
// matching anchor lies on that edge, as setInsetAndSizeFromParentEdge leaves it.
float RectTransform::insetFromParentEdge(Edge edge) const {
    switch (edge) {
        case Edge::Left:
            return offsetMin.x;
        case Edge::Right:
            return -offsetMax.x;
        case Edge::Bottom:
            return offsetMin.y;
        case Edge::Top:
            return -offsetMax.y;
    }
    return 0;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}
// Defined here because destroying components_ needs the complete Component type, which the header
// only declares.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index applies to the list without this object: moving A to 2 in A, B, C leaves B, C and
    // gives B, C, A. Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Local position and scale stay as they are, and the object becomes the last child; null makes it
// a root. The new parent must not be the object itself or one of its descendants, or the walks up
// the tree would never end.
void GameObject::setParent(GameObject* parent) {
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Rotation plays no part: a local x of 3 under a parent at 10 with scale 2 gives 16.
Vec3 GameObject::position() const {
    if (!parent_) return position_;
    Vec3 pp = parent_->position();
    Vec3 ps = parent_->lossyScale();
    return {pp.x + position_.x * ps.x, pp.y + position_.y * ps.y, pp.z + position_.z * ps.z};
}

void GameObject::setPosition(Vec3 world) {
    if (!parent_) {
        position_ = world;
        return;
    }
    Vec3 pp = parent_->position();
    Vec3 ps = parent_->lossyScale();
    // Under a parent scale of 0 no local value can reach the wanted point, so that axis becomes 0
    // instead of infinite.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    position_ = {div(world.x - pp.x, ps.x), div(world.y - pp.y, ps.y), div(world.z - pp.z, ps.z)};
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = scale_;
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->scale_.x, s.y * o->scale_.y, s.z * o->scale_.z};
    return s;
}

RectTransform& GameObject::makeRect() {
    if (!rect_) rect_ = std::make_unique<RectTransform>();
    return *rect_;
}

const std::string& GameObject::effectiveLayer() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->hasLayer()) return o->layer_;
    return kNone;
}

int GameObject::effectiveOrder() const {
    // The flag lets an order explicitly set to 0 stop the search.
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->hasOrder_) return o->order_;
    return 0;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    component->attach(*this);
    components_.push_back(std::move(component));
    // Remembered nulls may be wrong now that there is one more component, so the answers are
    // dropped after it joins the list.
    found_.clear();
    return *components_.back();
}

}  // namespace engine
