#include "ui/notif_unlck.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "kitchen/food_catalogue.h"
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

void NotifUnlck::receiveNotification(std::string imageContent) {
    receive({"none", "none", std::move(imageContent)});
}

// The name is the one of the food whose picture the banner shows; a picture of no food (or
// "none", which keeps the picture) keeps the name as it was.
void NotifUnlck::fillLabels(const Entry& entry) {
    const int lang = state::loadSettings(*this, state::kQuietLoad).lang;
    const kitchen::FoodInfo* food = kitchen::findFood(entry.image);
    if (notifName && food)
        notifName->text = std::string(lang == state::kEnglish ? food->english : food->indonesian);
}

MARUBEL_COMPONENT(NotifUnlck, t.op("receiveNotification", &NotifUnlck::receiveNotification););
