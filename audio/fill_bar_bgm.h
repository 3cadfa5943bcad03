// The music slider of the options panel ("sliderbgm") and the player of its scene's music on
// the music source, at step × 0.25. The scene's controller starts the music at its creation,
// possibly before this slider has taken its sources; the music is then retried every second.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

class FillBarBGM : public engine::Component {
  public:
    void onCreate() override;
    // Logs the step and (re)starts the music, or retries a second later.
    void playBgm();
    void addVolume();
    void decreaseVolume();
    void selectBgm(int step);
    int getVolume() const { return bgm; }
    void LoadSetting();

    engine::Slider* slider = nullptr;
    float currentValue = 0;
    int bgm = 1;  // the music step, 0 to 4
    std::vector<engine::AudioSource*> audioSources;

  private:
    engine::AudioSource* music() const;
    void setPosition(float position);
    bool retryPending_ = false;
};
