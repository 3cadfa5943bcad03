/*
 * Holds the music step in `bgm` and mirrors it on the slider and on the camera's music source.
 * Creation finds both, then LoadSetting applies the stored step. The buttons move step and slider
 * together and go through playBgm, which sets the volume and starts the music, or retries when the
 * source is missing.
 */
#include "audio/fill_bar_bgm.h"

#include <string>

#include "audio/audio_sources.h"
#include "engine/registry.h"
#include "state/settings.h"

void FillBarBGM::onCreate() {
    slider = gameObject().get<engine::Slider>();
    audioSources = audio::cameraSources(*this);
    // Comes last, because it sets the slider and the volume through the pointers taken just above.
    LoadSetting();
}

void FillBarBGM::LoadSetting() {
    bgm = state::loadSettings(*this, {.shown = state::SettingShown::Music}).bgm;
    selectBgm(bgm);
}

engine::AudioSource* FillBarBGM::music() const {
    return audio::sourceAt(audioSources, audio::kMusicSource);
}

void FillBarBGM::selectBgm(int step) {
    setPosition(state::sliderPositionForStep(step));
    if (auto* m = music()) m->setVolume(state::volumeForStep(step));
}

void FillBarBGM::playBgm() {
    log().line("bgm volume " + std::to_string(bgm));
    engine::AudioSource* m = music();
    if (!m) {
        log().line("bgm failure, retrying");
        // One retry at a time, however often the music is asked for meanwhile.
        if (!retryPending_) {
            retryPending_ = true;
            after(1.0, [this] {
                // Cleared before the new attempt, so that another failure can schedule the next
                // retry.
                retryPending_ = false;
                playBgm();
            });
        }
        return;
    }
    m->setVolume(state::volumeForStep(bgm));
    m->play();
}

void FillBarBGM::addVolume() {
    if (currentValue < 1.0f) {
        // Quarters are exact in a float, so from 0.25 three presses reach exactly 1; a fourth
        // changes neither position nor step but still restarts the music.
        setPosition(currentValue + 0.25f);
        ++bgm;
    }
    playBgm();
}

void FillBarBGM::decreaseVolume() {
    if (currentValue > 0.0f) {
        setPosition(currentValue - 0.25f);
        --bgm;
    }
    playBgm();
}

void FillBarBGM::setPosition(float position) {
    currentValue = position;
    if (slider) slider->setValue(position);
}

MARUBEL_COMPONENT(FillBarBGM, t.op("playBgm", &FillBarBGM::playBgm);
                  t.op("addVolume", &FillBarBGM::addVolume);
                  t.op("decreaseVolume", &FillBarBGM::decreaseVolume);
                  t.op("selectBgm", &FillBarBGM::selectBgm);
                  t.op("LoadSetting", &FillBarBGM::LoadSetting););
