/*
 * Keeps the effects volume as a step and a slider position, and plays each effect as a one-shot on
 * the camera's first audio source. The cooking and slide sources lend their clips, looked up by
 * position. The free functions at the end find the player in a scene, so a caller needs only the
 * scene to be heard.
 */
#include "audio/fill_bar_sound.h"

#include "audio/audio_sources.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/settings.h"

// The sources are taken before LoadSetting, because selectSound sets the loaded volume on the
// effects source and skips it while the pointer is null.
void FillBarSound::onCreate() {
    slider = gameObject().get<engine::Slider>();
    audioSources = audio::cameraSources(*this);
    source = audio::sourceAt(audioSources, audio::kEffectsSource);
    if (source) clipSound = source->clip;
    LoadSetting();
}

void FillBarSound::LoadSetting() {
    sound = state::loadSettings(*this, {.shown = state::SettingShown::Sound}).sound;
    selectSound(sound);
}

void FillBarSound::selectSound(int step) {
    setPosition(state::sliderPositionForStep(step));
    if (source) source->setVolume(state::volumeForStep(step));
}

// Plays the clip of the source at `position` once on the effects source, at the effects volume.
void FillBarSound::playOnEffects(size_t position) {
    engine::AudioSource* clipSource = audio::sourceAt(audioSources, position);
    if (!source || !clipSource) return;
    // The volume comes from the step, not from the slider position, and is set again before each
    // play.
    const float volume = state::volumeForStep(sound);
    clipSource->setVolume(volume);
    source->setVolume(volume);
    source->playOneShot(clipSource->clip);
}

void FillBarSound::playSound() {
    // Here the clip's source and the playing source are the same object, so the effects source
    // plays its own clip.
    playOnEffects(audio::kEffectsSource);
}
void FillBarSound::playCookSound() {
    playOnEffects(audio::kCookSource);
}
void FillBarSound::playSlideSound() {
    playOnEffects(audio::kSlideSource);
}
void FillBarSound::playClip(const std::string& clip) {
    if (!source) return;
    source->setVolume(state::volumeForStep(sound));
    source->playOneShot(clip);
}

// The slider position, not the step, decides whether there is room: from 0.75 it goes to 1 and the
// step rises by one, while at 1 both stay. playSound then sets the volume from the new step, so
// the click lets the player hear the change.
void FillBarSound::addVolume() {
    if (currentValue < 1.0f) {
        setPosition(currentValue + 0.25f);
        ++sound;
    }
    playSound();
}

void FillBarSound::decreaseVolume() {
    if (currentValue > 0.0f) {
        setPosition(currentValue - 0.25f);
        --sound;
    }
    playSound();
}

void FillBarSound::setPosition(float position) {
    currentValue = position;
    if (slider) slider->setValue(position);
}

namespace audio {

// Searches the components on each call and stores no pointer, so nothing here can outlast a scene.
FillBarSound* effects(const engine::Scene& scene) {
    for (engine::Component* c : scene.components())
        if (auto* sounds = dynamic_cast<FillBarSound*>(c)) return sounds;
    return nullptr;
}

void playEffect(const engine::Scene& scene, const std::string& clip) {
    if (FillBarSound* sounds = effects(scene)) sounds->playClip(clip);
}

void playClick(const engine::Scene& scene) {
    if (FillBarSound* sounds = effects(scene)) sounds->playSound();
}

}  // namespace audio

MARUBEL_COMPONENT(FillBarSound, t.op("playSound", &FillBarSound::playSound);
                  t.op("playCookSound", &FillBarSound::playCookSound);
                  t.op("playSlideSound", &FillBarSound::playSlideSound);
                  t.op("addVolume", &FillBarSound::addVolume);
                  t.op("decreaseVolume", &FillBarSound::decreaseVolume);
                  t.op("selectSound", &FillBarSound::selectSound);
                  t.op("LoadSetting", &FillBarSound::LoadSetting););
