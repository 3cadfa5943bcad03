/*
 * Starts a background load and puts the loading panels back on the shown layer through a callback
 * that queues itself again each frame until the load is done.
 */
#include "menu/scene_loading.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene.h"
#include "menu/panels.h"

namespace menu {

namespace {

void keepInFront(engine::Component* owner, std::shared_ptr<engine::AsyncLoad> load,
                 std::vector<std::string> panels) {
    // A load already finished at the first check shows no panel at all.
    if (load->isDone()) return;
    for (const std::string& panel : panels)
        setPanelLayer(owner->scene(), panel, kPanelShown);
    // The captured copies keep the load and the names alive between frames; `owner` is a plain
    // pointer and must still exist when the callback runs.
    owner->nextFrame([owner, load, panels] { keepInFront(owner, load, panels); });
}

}  // namespace

void startLoadingSequence(engine::Component& owner, const std::string& scene) {
    keepInFront(&owner, owner.game().loadSceneAsync(scene), {kLoadingPicture, kLoadingPanel});
}

void startLoadingSequence(engine::Component& owner, const std::string& scene,
                          const std::string& panel) {
    keepInFront(&owner, owner.game().loadSceneAsync(scene), {panel});
}

}  // namespace menu
