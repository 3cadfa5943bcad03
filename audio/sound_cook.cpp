/*
 * Passes a request for the cooking sound on to the scene's effects player, whose own step and
 * sources decide what is heard; in a scene without that player the request does nothing.
 */
#include "audio/sound_cook.h"

#include "audio/audio_sources.h"
#include "audio/fill_bar_sound.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/settings.h"

void SoundCook::onCreate() {
    source = audio::sourceAt(audio::cameraSources(*this), audio::kCookSource);
    if (source) clipSound = source->clip;
    sound = state::loadSettings(*this, {.shown = state::SettingShown::Sound}).sound;
}

void SoundCook::playCookSound() {
    if (FillBarSound* effects = audio::effects(scene())) effects->playCookSound();
}

MARUBEL_COMPONENT(SoundCook, t.op("playCookSound", &SoundCook::playCookSound););
