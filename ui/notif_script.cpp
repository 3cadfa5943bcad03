/*
 * Puts a title, a content line and a picture name into one entry and hands it to the shared banner
 * line, which decides when it shows. Both public calls end in receive with the words of both
 * languages in the entry; the choice of language waits until fillLabels writes the labels.
 */
#include "ui/notif_script.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "state/settings.h"

namespace {

engine::Text* textOf(engine::GameObject* o) {
    return o ? o->get<engine::Text>() : nullptr;
}

}  // namespace

void NotifScript::readFields(engine::FieldReader& f) {
    Banner::readFields(f);
    engine::GameObject* title = nullptr;
    engine::GameObject* content = nullptr;
    f.object("notifTitle", title);
    f.object("notifContent", content);
    notifTitle = textOf(title);
    notifContent = textOf(content);
}

void NotifScript::receiveNotification(std::string title, std::string content,
                                      std::string imageContent) {
    // Title and content are each needed twice, so they are copied; only the picture name is moved.
    announce({title, content}, {title, content}, std::move(imageContent));
}

void NotifScript::announce(ui::BannerWords english, ui::BannerWords indonesian,
                           std::string imageContent) {
    receive({.title = std::move(english.title),
             .content = std::move(english.content),
             .image = std::move(imageContent),
             .titleId = std::move(indonesian.title),
             .contentId = std::move(indonesian.content)});
}

void NotifScript::fillLabels(const Entry& entry) {
    const bool english = state::loadSettings(*this, state::kQuietLoad).lang == state::kEnglish;
    const std::string& title = english ? entry.title : entry.titleId;
    const std::string& content = english ? entry.content : entry.contentId;
    // The word "none" blanks its label instead of leaving the text of the banner before.
    if (notifTitle) notifTitle->text = title == "none" ? "" : title;
    if (notifContent) notifContent->text = content == "none" ? "" : content;
}

MARUBEL_COMPONENT(NotifScript);
