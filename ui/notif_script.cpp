/*
 * Hands each message to Banner as one entry and writes an entry's texts into two labels in
 * fillLabels().
 */
#include "ui/notif_script.h"

#include "engine/fields.h"
#include "engine/registry.h"

namespace {

engine::Text* textOf(engine::GameObject* o) {
    return o ? o->get<engine::Text>() : nullptr;
}

}  // namespace

void NotifScript::readFields(engine::FieldReader& f) {
    Banner::readFields(f);
    engine::GameObject* title = nullptr;
    engine::GameObject* content = nullptr;
    // The scene names objects rather than labels, so each is read into a local first; a null
    // object gives a null label, which fillLabels() skips.
    f.object("notifTitle", title);
    f.object("notifContent", content);
    notifTitle = textOf(title);
    notifContent = textOf(content);
}

void NotifScript::receiveNotification(std::string title, std::string content,
                                      std::string imageContent) {
    receive({std::move(title), std::move(content), std::move(imageContent)});
}

void NotifScript::fillLabels(const Entry& entry) {
    // "none" blanks the label, so the previous entry's title does not stay.
    if (notifTitle) notifTitle->text = entry.title == "none" ? "" : entry.title;
    if (notifContent) notifContent->text = entry.content == "none" ? "" : entry.content;
}

MARUBEL_COMPONENT(NotifScript);
