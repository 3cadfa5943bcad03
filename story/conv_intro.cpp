/*
 * Plays an introduction picked by language alone, between two object names fixed by the
 * constructors, and leaves for the tutorial scene.
 */
#include "story/conv_intro.h"

#include "engine/registry.h"
#include "engine/scene.h"

engine::GameObject* IntroPlayer::chooseChapter() {
    engine::GameObject* en = named(english_);
    engine::GameObject* id = named(indonesian_);
    // Language 1 takes the English object and any other value the Indonesian one. Either may be
    // absent; a missing chosen object makes the result null.
    engine::GameObject* shown = lang == 1 ? en : id;
    engine::GameObject* other = lang == 1 ? id : en;
    if (other) other->setActive(false);
    if (shown) shown->setActive(true);
    return shown;
}

void IntroPlayer::exitScene() {
    playSound();
    leaveFor("tutorial");
}

// The operations the chat scene binds, on each of the two introductions' types.
template <class T>
void introOperations(engine::TypeBuilder<T>& t) {
    // The casts turn inherited methods into pointers of the registered type T; calls through them
    // still reach overrides.
    t.op("exitScene", static_cast<void (T::*)()>(&IntroPlayer::exitScene));
    t.op("tapScreen", static_cast<void (T::*)()>(&ConversationPlayer::tapScreen));
    t.op("askToLeave", static_cast<void (T::*)()>(&ConversationPlayer::askToLeave));
}
MARUBEL_COMPONENT(ConvIntro, introOperations(t););
MARUBEL_COMPONENT(ConvIntro1, introOperations(t););
