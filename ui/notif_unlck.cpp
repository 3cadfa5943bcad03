#include "ui/notif_unlck.h"

#include "cafe/food_catalogue.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "state/phrase_book.h"
#include "state/settings.h"

namespace {

engine::Text* textOf(engine::GameObject* o) {
    return o ? o->get<engine::Text>() : nullptr;
}

}  // namespace

void NotifUnlck::readFields(engine::FieldReader& f) {
    Banner::readFields(f);
    engine::GameObject* name = nullptr;
    f.object("notifName", name);
    notifName = textOf(name);
}

void NotifUnlck::onCreate() {
    Banner::onCreate();
    phrases_ = state::findPhraseBook(*this);
}

void NotifUnlck::receiveNotification(std::string imageContent) {
    Entry entry;
    entry.title = entry.content = "none";
    entry.image = std::move(imageContent);
    receive(std::move(entry));
}

// The name is the one of the food whose picture the banner shows; a picture of no food (or
// "none", which keeps the picture) keeps the name as it was.
void NotifUnlck::fillLabels(const Entry& entry) {
    const int lang = state::loadSettings(*this, state::kQuietLoad).lang;
    if (notifName && cafe::findFood(entry.image))
        notifName->text = state::foodName(phrases_, entry.image, lang);
}

MARUBEL_COMPONENT(NotifUnlck, t.op("receiveNotification", &NotifUnlck::receiveNotification););
