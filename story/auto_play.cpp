/*
 * Adds up frame time while the newest bubble waits for a tap and calls the player's advance once
 * the reading time is used up. The choice is read from the preferences at creation and written
 * back at each toggle, so it outlives the scene.
 */
#include "story/auto_play.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "state/pref_keys.h"
#include "story/chat_bubble.h"
#include "story/conversation_player.h"
#include "story/story_rules.h"

namespace {

const std::string kAutoPlayKey(state::prefkey::kChatAutoPlay);

}  // namespace

void AutoPlay::readFields(engine::FieldReader& f) {
    f.component("player", player);
    f.object("icon", icon);
    f.field("onPicture", onPicture);
    f.field("offPicture", offPicture);
    f.field("base", base);
    f.field("perCharacter", perCharacter);
    f.field("picture", picture);
}

void AutoPlay::onCreate() {
    on_ = prefs().getInt(kAutoPlayKey, 0) == 1;
    show();
}

void AutoPlay::toggle() {
    on_ = !on_;
    prefs().setInt(kAutoPlayKey, on_ ? 1 : 0);
    // Switching on gives the bubble its full time, not the rest of an earlier wait.
    waited_ = 0;
    if (player) player->playSound();
    show();
}

void AutoPlay::show() {
    if (icon) engine::setPicture(*icon, on_ ? onPicture : offPicture);
}

float AutoPlay::readingSeconds(const engine::GameObject& bubble) const {
    const auto* chat = bubble.get<ChatBubble>();
    const auto* label = chat && chat->text ? chat->text->get<engine::Text>() : nullptr;
    // A bubble with no ChatBubble, no label or no words is timed as a picture.
    if (!label || label->text.empty()) return picture;
    // With the default values, 40 characters give 1.4 + 0.045 * 40 = 3.2 seconds.
    return base + perCharacter * static_cast<float>(story::characterCount(label->text));
}

// The wait starts again for each new bubble, and only counts while the player could tap.
void AutoPlay::onUpdate() {
    if (!on_ || !player || !player->waitingForTap()) return;
    const engine::GameObject* newest = player->newestBubble();
    if (newest != waitingOn_) {
        waitingOn_ = newest;
        waited_ = 0;
    }
    waited_ += kFrameTime;
    // With no bubble there is nothing to read, so the player advances at once; the null test must
    // come before the dereference.
    if (!newest || waited_ >= readingSeconds(*newest)) {
        waited_ = 0;
        player->advance();
    }
}

MARUBEL_COMPONENT(AutoPlay, t.op("toggle", &AutoPlay::toggle););
