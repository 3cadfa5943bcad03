/*
 * Names a chapter's scene, starts its background load and keeps the loading picture up until the
 * load is done.
 */
#include "story/chapter_loading.h"

#include <memory>

#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "menu/panels.h"
#include "menu/scene_loading.h"
#include "state/settings.h"

namespace story {

namespace {

void keepLoadingInFront(engine::Component* owner, std::shared_ptr<engine::AsyncLoad> load) {
    if (load->isDone()) return;
    engine::callOperation(owner->named("Main Camera"), "AdsManager.destoybanner");
    menu::setPanelLayer(owner->scene(), menu::kLoadingPicture, menu::kPanelShown);
    menu::setPanelLayer(owner->scene(), menu::kLoadingPanel, menu::kPanelShown);
    // Each pass books the next one, and the captured shared pointer keeps the load alive between
    // frames. The chain ends at the first pass that finds it done.
    owner->nextFrame([owner, load] { keepLoadingInFront(owner, load); });
}

}  // namespace

std::string chapterScene(const std::string& key, int lang) {
    // Any language value other than English selects the Indonesian scene.
    return key + "Conv" + (lang == state::kEnglish ? "EN" : "ID");
}

int currentLanguage(engine::Component& asker) {
    return state::loadSettings(asker, state::kQuietLoad).lang;
}

void startChapterLoading(engine::Component& owner, const std::string& scene) {
    // The first pass runs at once, and the call does not wait for the load to finish.
    keepLoadingInFront(&owner, owner.game().loadSceneAsync(scene));
}

}  // namespace story
