/*
 * Owns the objects of one scene and drives their components through creation, frames and quitting.
 * createObject() and addComponent() file each newcomer into lists of plain pointers, so lookups
 * and per-frame passes need not search everything. A frame first runs any due fixed step (fixed
 * updates, then contacts, then fixed-step sequences), then the every-frame updates, and last the
 * sequences due in that frame.
 */
#include "engine/scene.h"

#include <charconv>

#include "engine/component.h"
#include "engine/game.h"
#include "engine/widgets.h"

namespace engine {

Scene::Scene(Game& game, std::string name) : game_(game), name_(std::move(name)) {}

Scene::~Scene() = default;

Services& Scene::services() const {
    return game_.services();
}

// Objects sharing a name are kept in creation order, which decides whom find() and findAny()
// return first.
GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent)
        o.setParent(parent);
    else
        roots_.push_back(&o);
    byName_[o.name()].push_back(&o);
    return o;
}

GameObject* Scene::find(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* Scene::findAny(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() || it->second.empty() ? nullptr : it->second.front();
}

void Scene::noteMissing(std::string_view name, std::string_view by) {
    // The entry joins both names, so one missing name sought by two component types is noted
    // twice, once for each.
    const std::string entry = std::string(by) + " names '" + std::string(name) + "'";
    for (const std::string& m : missing_)
        if (m == entry) return;
    missing_.push_back(entry);
    services().log.line("Scene " + name_ + " has no object '" + std::string(name) + "' that " +
                        std::string(by) + " looks for");
}

// With "espresso/2", the whole text is tried as a name first. If no object has it, the cut moves
// from 10 back to the slash at 8, "espresso" is looked up and "2" is read as child index 2. A part
// that is not a plain number, or a child that comes back null, ends that attempt and a shorter
// name is tried.
GameObject* Scene::findPath(std::string_view path) const {
    // Object names may hold '/', so try the longest name first and read indexes after it.
    for (size_t cut = path.size(); cut != std::string_view::npos && cut > 0;
         cut = path.rfind('/', cut - 1)) {
        GameObject* o = findAny(path.substr(0, cut));
        if (!o) continue;
        std::string_view rest = cut < path.size() ? path.substr(cut + 1) : std::string_view();
        bool ok = true;
        while (o && ok && !rest.empty()) {
            size_t slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            size_t index = 0;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            ok = ec == std::errc() && end == part.data() + part.size() && !part.empty();
            if (ok) o = o->child(index);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        if (ok && o) return o;
        if (cut == 0) break;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// hasUpdate() and hasFixedUpdate() are read only here, so a component's entry points must be set
// before it is added.
void Scene::addComponent(Component& c) {
    components_.push_back(&c);
    if (c.hasUpdate()) updaters_.push_back(&c);
    if (c.hasFixedUpdate()) fixedUpdaters_.push_back(&c);
    if (auto* cam = dynamic_cast<Camera*>(&c); cam && !camera_) camera_ = cam;
    if (auto* box = dynamic_cast<Box2D*>(&c)) boxes_.push_back(box);
}

Camera* Scene::camera() const {
    return camera_;
}

void Scene::create() {
    // Goes by index because onCreate may add components: growing the vector would invalidate
    // iterators, and the newcomers are reached in this same pass.
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->onCreate();
}

void Scene::frame() {
    // Five fixed steps run per six frames. From zero the accumulator goes to 5 with no step, then
    // 10, 9, 8, 7 and 6 each allow one step, leaving 4, 3, 2, 1 and 0. Whole numbers keep this
    // free of rounding drift.
    fixedAccumulator_ += 5;
    while (fixedAccumulator_ >= 6) {
        fixedAccumulator_ -= 6;
        fixedStep();
    }
    ++frames_;
    for (size_t i = 0; i < updaters_.size(); ++i) {  // an update may add components
        Component* c = updaters_[i];
        if (c->isActiveAndEnabled()) c->onUpdate();
    }
    scheduler_.runFrame(frames_);
}

void Scene::fixedStep() {
    ++fixedSteps_;
    for (size_t i = 0; i < fixedUpdaters_.size(); ++i) {
        Component* c = fixedUpdaters_[i];
        if (c->isActiveAndEnabled()) c->onFixedUpdate();
    }
    // Follows the fixed updates so that contacts are judged on the positions they have just set.
    checkContacts();
    scheduler_.runFixedStep(fixedSteps_);
}

// Compares each pair of active boxes and tells both objects when an overlap begins, not while it
// lasts.
void Scene::checkContacts() {
    std::vector<Box2D*> boxes;
    for (Box2D* b : boxes_)
        if (b->isActiveAndEnabled()) boxes.push_back(b);
    if (boxes.size() < 2) return;
    std::set<std::pair<const GameObject*, const GameObject*>> now;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            Rect a = boxes[i]->worldBox(), b = boxes[j]->worldBox();
            // Boxes that merely share an edge do not count: spans 0 to 10 and 10 to 20 intersect
            // with width 0.
            if (a.intersect(b).w <= 0 || a.intersect(b).h <= 0) continue;
            GameObject* oa = &boxes[i]->gameObject();
            GameObject* ob = &boxes[j]->gameObject();
            if (oa == ob) continue;
            // Ordering the two pointers gives a pair the same key whichever box comes first in the
            // list.
            auto key = std::make_pair(std::min<const GameObject*>(oa, ob),
                                      std::max<const GameObject*>(oa, ob));
            now.insert(key);
            if (touching_.count(key)) continue;
            for (const auto& c : oa->components())
                c->onContact(*ob);
            for (const auto& c : ob->components())
                c->onContact(*oa);
        }
    // Pairs absent from this pass are dropped, so they count as new contacts when they next
    // overlap.
    touching_ = std::move(now);
}

void Scene::quit() {
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->onQuit();
}

}  // namespace engine
