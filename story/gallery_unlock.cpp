/*
 * Decides at creation whether the notice appears, then turns the shine until a timer switches the
 * whole object off. Without a stored picture name, or with one the game does not allow, it is
 * switched off at once.
 */
#include "story/gallery_unlock.h"

#include <string>

#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "state/lang_label.h"
#include "state/pref_keys.h"

namespace {

constexpr double kShownFor = 5.0;
constexpr float kTurnPerFrame = -1.0f;  // degrees
const std::string kGalleryKey(state::prefkey::kGallery);

}  // namespace

void galleryunlock::readFields(engine::FieldReader& f) {
    f.object("shinigbg", shinigbg);
}

void galleryunlock::onCreate() {
    if (!services().prefs.hasKey(kGalleryKey)) {
        hideGallery();
        return;
    }
    const std::string picture = services().prefs.getString(kGalleryKey);
    // Deleted before the name is checked, so an unknown name is used up too and is not tried again
    // on the next visit.
    services().prefs.deleteKey(kGalleryKey);
    if (!game().pictures().allows(picture)) {
        log().line("unknown picture '" + picture + "' (preference gallery); no notice shown");
        hideGallery();
        return;
    }
    if (engine::GameObject* image = named("gallery_unlock")) engine::setPicture(*image, picture);
    LangLabel::translateAll(*this, gameObject());
    after(kShownFor, [this] { hideGallery(); });
}

void galleryunlock::onUpdate() {
    // The turn is one degree per update, not per second, so its speed follows the frame rate.
    if (shinigbg && shinigbg->activeInHierarchy())
        shinigbg->setRotation(shinigbg->rotation() + kTurnPerFrame);
}

void galleryunlock::hideGallery() {
    gameObject().setActive(false);
}

MARUBEL_COMPONENT(galleryunlock, t.op("hideGallery", &galleryunlock::hideGallery););
