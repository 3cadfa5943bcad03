#include "menu/scene_loading.h"

#include <memory>

#include "engine/game.h"
#include "engine/scene.h"
#include "menu/panels.h"

namespace menu {

namespace {

void keepLoadingInFront(engine::Component* owner, std::shared_ptr<engine::AsyncLoad> load) {
    if (load->isDone()) return;
    setPanelLayer(owner->scene(), kLoadingPicture, kPanelShown);
    setPanelLayer(owner->scene(), kLoadingPanel, kPanelShown);
    owner->nextFrame([owner, load] { keepLoadingInFront(owner, load); });
}

}  // namespace

void startLoadingSequence(engine::Component& owner, const std::string& scene) {
    keepLoadingInFront(&owner, owner.game().loadSceneAsync(scene));
}

}  // namespace menu
