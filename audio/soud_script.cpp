/*
 * Plays the effects source's own clip on request. Creation finds the source and its clip but
 * leaves `sound` at 0, so playSound returns at once until LoadSetting stores a step above 0, which
 * then also sets the volume.
 */
#include "audio/soud_script.h"

#include "audio/audio_sources.h"
#include "engine/registry.h"
#include "state/settings.h"

void SoudScript::onCreate() {
    source = audio::sourceAt(audio::cameraSources(*this), audio::kEffectsSource);
    if (source) clipSound = source->clip;
}

void SoudScript::playSound() {
    if (sound <= 0 || !source) return;
    source->setVolume(state::volumeForStep(sound));
    source->playOneShot(clipSound);
}

void SoudScript::LoadSetting() {
    sound = state::loadSettings(*this, {.shown = state::SettingShown::Sound}).sound;
}

MARUBEL_COMPONENT(SoudScript, t.op("playSound", &SoudScript::playSound);
                  t.op("LoadSetting", &SoudScript::LoadSetting););
