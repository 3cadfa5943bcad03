#include "ui/save_notice.h"

#include "engine/registry.h"
#include "state/settings.h"

namespace ui {

void SaveNotice::readFields(engine::FieldReader& f) {
    f.object("panel", panel_);
    f.component("label", label_);
    f.field("english", english_);
    f.field("indonesian", indonesian_);
}

void SaveNotice::onCreate() {
    show(services().storage.failing());
}

void SaveNotice::onUpdate() {
    const bool failing = services().storage.failing();
    if (failing != shown_) show(failing);
}

void SaveNotice::show(bool on) {
    shown_ = on;
    if (on && label_) {
        // The language is read when the notice appears: it may have changed since the scene began.
        const bool english = state::loadSettings(*this, state::kQuietLoad).lang == state::kEnglish;
        label_->text = english ? english_ : indonesian_;
    }
    if (panel_) panel_->setActive(on);
}

MARUBEL_COMPONENT(SaveNotice);

}  // namespace ui
