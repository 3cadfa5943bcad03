// The effects slider of the options panel and the player of every effect of
// its scene: the click, the slide and the cooking sound all play once on the effects source at
// the effects volume, step × 0.25. Its plus and minus buttons move the step by one.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

class FillBarSound : public engine::Component {
  public:
    void onCreate() override;
    void playSound();
    void playCookSound();
    void playSlideSound();
    // Plays the named clip once on the effects source, at the effects volume.
    void playClip(const std::string& clip);
    void addVolume();
    void decreaseVolume();
    // Shows a step on the slider and sets the effects volume; the step field stays as it is.
    void selectSound(int step);
    int getVolume() const { return sound; }
    void LoadSetting();

    engine::Slider* slider = nullptr;
    float currentValue = 0;  // the slider position
    int sound = 1;           // the effects step, 0 to 4
    std::vector<engine::AudioSource*> audioSources;
    engine::AudioSource* source = nullptr;  // position 0
    std::string clipSound;                  // source 0's clip, the click

  private:
    void playOnEffects(size_t position);
    void setPosition(float position);
};

namespace audio {

// The effects player of the scene (the effects slider of its options panel, the scene's one
// FillBarSound), or null in a scene without one: the one place that finds it, by its type, so
// the slider's name is the scene's own.
FillBarSound* effects(const engine::Scene& scene);
// Plays `clip` once on the effects player of the scene, if it has one.
void playEffect(const engine::Scene& scene, const std::string& clip);
// The click of a button, at the effects volume.
void playClick(const engine::Scene& scene);

}  // namespace audio
