/*
 * Gives components short calls into their scene, game and scheduler, passing the component itself
 * as the owner of the sequences it starts.
 */
#include "engine/component.h"

#include "engine/game.h"
#include "engine/scene.h"

namespace engine {

Services& Component::services() const {
    return scene().services();
}
Game& Component::game() const {
    return scene().game();
}
const Input& Component::input() const {
    return game().input();
}

GameObject* Component::named(std::string_view name) const {
    GameObject* o = scene().findAny(name);
    if (!o) scene().noteMissing(name, typeName());
    return o;
}

GameObject* Component::find(std::string_view name) const {
    return scene().find(name);
}

std::vector<GameObject*> Component::findWithTag(std::string_view tag) const {
    return scene().findWithTag(tag);
}

// The delay becomes a frame count here, so it runs with the scene's frames and not with the device
// clock.
SequenceId Component::after(double seconds, std::function<void()> fn) {
    return scene().scheduler().afterFrames(this, Scheduler::framesFor(seconds), std::move(fn));
}

SequenceId Component::nextFrame(std::function<void()> fn) {
    return scene().scheduler().afterFrames(this, 1, std::move(fn));
}

SequenceId Component::nextFixedStep(std::function<void()> fn) {
    return scene().scheduler().afterFixedSteps(this, 1, std::move(fn));
}

void Component::stopSequence(SequenceId id) {
    scene().scheduler().stop(id);
}
// Works by owner, so a component can end its sequences without having kept their ids.
void Component::stopAllSequences() {
    scene().scheduler().stopAll(this);
}
bool Component::isRunning(SequenceId id) const {
    return scene().scheduler().isRunning(id);
}

}  // namespace engine
