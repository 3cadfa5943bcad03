/*
 * Moves the door between two fixed points a little each frame, while a repeating timed check
 * decides when it may turn back. The two sides meet in state_: open() and closingCheck() set it,
 * and onUpdate() acts on it and returns it to Idle on arrival.
 */
#include "floor/sliding_script.h"

#include "audio/fill_bar_sound.h"
#include "engine/registry.h"
#include "floor/character_script.h"
#include "state/settings.h"

void SlidingScript::onCreate() {
    state_ = State::Idle;
    door = &gameObject();
    sound = state::loadSettings(*this, {.shown = state::SettingShown::Sound}).sound;
}

void SlidingScript::slide() {
    open(2.0);
}
void SlidingScript::slideLonger() {
    open(3.0);
}

// One closing check at a time: each opening starts its wait anew, so the door never closes
// on the heels of an earlier caller's shorter wait.
void SlidingScript::open(double wait) {
    playSlideSound();
    state_ = State::Opening;
    if (check_) stopSequence(check_);
    check_ = after(wait, [this, wait] { closingCheck(wait); });
}

void SlidingScript::closingCheck(double wait) {
    auto* floor = namedComponent<CharacterScript>("Main Camera");
    // With no floor script in the scene the door closes as if nobody were walking.
    if (!floor || floor->checkcustomercondition() <= 0) {
        // Zero marks that no check is pending, so the next open() has nothing to stop.
        check_ = 0;
        state_ = State::Closing;
        playSlideSound();
        return;
    }
    check_ = after(wait, [this, wait] { closingCheck(wait); });
}

void SlidingScript::onUpdate() {
    if (!door || state_ == State::Idle) return;
    const engine::Vec3 target = state_ == State::Opening ? kOpen : kClosed;
    door->setPosition(engine::moveTowards(door->position(), target, kSpeed * kFrameTime));
    // The two points lie about 0.87 units apart, so at 2.5 units per second the door arrives in
    // about 0.35 seconds and then rests as Idle, well before the first check.
    if (door->position() == target) state_ = State::Idle;
}

void SlidingScript::playSlideSound() {
    if (FillBarSound* effects = audio::effects(scene())) effects->playSlideSound();
}

MARUBEL_COMPONENT(SlidingScript, t.op("slide", &SlidingScript::slide);
                  t.op("slideLonger", &SlidingScript::slideLonger););
