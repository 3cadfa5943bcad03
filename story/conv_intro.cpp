/*
 * Supplies the chapter for a conversation that depends on language alone; the base player calls
 * chooseChapter() during set-up and takes the bubbles from the object it returns.
 */
#include "story/conv_intro.h"

#include "engine/registry.h"
#include "engine/scene.h"

engine::GameObject* IntroPlayer::chooseChapter() {
    engine::GameObject* en = scene().findAny(english_);
    engine::GameObject* id = scene().findAny(indonesian_);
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

using IntroExit = void (IntroPlayer::*)();
// exitScene belongs to IntroPlayer, so its pointer is typed there first and then cast to the
// registered class.
MARUBEL_COMPONENT(ConvIntro,
                  t.op("exitScene",
                       static_cast<void (ConvIntro::*)()>(IntroExit{&IntroPlayer::exitScene})););
MARUBEL_COMPONENT(ConvIntro1,
                  t.op("exitScene",
                       static_cast<void (ConvIntro1::*)()>(IntroExit{&IntroPlayer::exitScene})););
