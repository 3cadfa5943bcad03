/*
 * Runs the celebration of a purchase as a small state machine driven by onUpdate. celebrate()
 * sounds the fanfare and queues the objects; when nothing is popping and the upgrade panel is out
 * of the way, start() takes the oldest purchase, step() draws one frame per update and finish()
 * puts everything back. frame_ holds the state: -1 when idle, 0 to kFrames during a pop.
 */
#include "kitchen/upgrade_celebration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/audio_sources.h"
#include "audio/fill_bar_sound.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "menu/panels.h"
#include "state/settings.h"

namespace {

// A springy pop: up to a quarter larger, a small dip below, back to its size.
float popScale(float u) {
    // The factor (1 - u) damps the swing: u = 0.25 gives 1.1875, u = 0.75 gives 0.9375, and both
    // ends give 1.
    return 1.0f + 0.25f * std::sin(u * 2.0f * std::numbers::pi_v<float>) * (1.0f - u);
}

}  // namespace

void UpgradeCelebration::onCreate() {
    if (engine::GameObject* sparkle = gameObject().child(0)) sparkle->setActive(false);
}

void UpgradeCelebration::celebrate(const std::vector<engine::GameObject*>& objects) {
    play(kFanfare);
    // An empty list gets the fanfare only, because start() takes the first popping object
    // unchecked.
    if (!objects.empty()) pending_.push_back(objects);
}

bool UpgradeCelebration::panelInFront() const {
    engine::GameObject* panel = named("upgradecanvas");
    return panel && panel->layer() != menu::kPanelHidden;
}

void UpgradeCelebration::onUpdate() {
    if (playing())
        step();
    else if (waiting() && !panelInFront())
        start();
}

void UpgradeCelebration::start() {
    popping_.clear();
    // finish() restores these sizes, so start() must not run during a pop: it would record a
    // swollen size as the normal one.
    for (engine::GameObject* o : pending_.front())
        popping_.push_back({o, o->localScale()});
    pending_.pop_front();
    if (engine::GameObject* sparkle = gameObject().child(0)) {
        sparkle->setPosition(popping_.front().object->position());
        sparkle->setActive(true);
    }
    frame_ = 0;
    play(kPop);
    step();
}

void UpgradeCelebration::step() {
    const float u = static_cast<float>(frame_) / kFrames;
    for (const Popping& p : popping_)
        p.object->setLocalScale(p.scale * popScale(u));
    if (engine::GameObject* sparkle = gameObject().child(0)) {
        sparkle->setLocalScale(engine::Vec3{1, 1, 1} * (0.7f + 0.6f * u));
        if (auto* s = sparkle->get<engine::Sprite>()) s->color.a = 1.0f - u * u;
    }
    // Frames 0 to 48 are all drawn, so the last step has u = 1, with the sparkle fully
    // transparent.
    if (++frame_ > kFrames) finish();
}

void UpgradeCelebration::finish() {
    for (const Popping& p : popping_)
        p.object->setLocalScale(p.scale);
    popping_.clear();
    if (engine::GameObject* sparkle = gameObject().child(0)) sparkle->setActive(false);
    frame_ = -1;
}

// At the effects volume the options panel has set.
void UpgradeCelebration::play(const std::string& clip) {
    engine::AudioSource* source =
        audio::sourceAt(audio::cameraSources(*this), audio::kEffectsSource);
    if (!source) return;
    const FillBarSound* volume = audio::effects(scene());
    source->setVolume(state::volumeForStep(volume ? volume->getVolume() : 1));
    source->playOneShot(clip);
}

MARUBEL_COMPONENT(UpgradeCelebration);
