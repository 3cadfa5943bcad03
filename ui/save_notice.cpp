#include "ui/save_notice.h"

#include "engine/registry.h"
#include "state/settings.h"

namespace ui {

void SaveNotice::readFields(engine::FieldReader& f) {
    f.object("panel", panel_);
    f.component("label", label_);
    f.field("english", english_);
    f.field("indonesian", indonesian_);
    f.field("asideEnglish", asideEnglish_);
    f.field("asideIndonesian", asideIndonesian_);
}

void SaveNotice::onCreate() {
    show(wanted());
}

void SaveNotice::onUpdate() {
    if (services().storage.untoldSetAside()) {
        telling_ = true;
        after(kAsideSeconds, [this] { telling_ = false; });
    }
    if (wanted() != shown_) show(wanted());
}

// Not being able to save matters more: it is said while it lasts.
SaveNotice::Message SaveNotice::wanted() const {
    if (services().storage.failing()) return Message::cannotSave;
    return telling_ ? Message::setAside : Message::none;
}

void SaveNotice::show(Message message) {
    shown_ = message;
    if (message != Message::none && label_) {
        // The language is read when the notice appears: it may have changed since the scene began.
        const bool english = state::loadSettings(*this, state::kQuietLoad).lang == state::kEnglish;
        if (message == Message::cannotSave)
            label_->text = english ? english_ : indonesian_;
        else
            label_->text = english ? asideEnglish_ : asideIndonesian_;
    }
    if (panel_) panel_->setActive(message != Message::none);
}

MARUBEL_COMPONENT(SaveNotice);

}  // namespace ui
