// A sound board for scenes without the volume sliders, on an object with its own audio sources
// in the usual order: it starts the music looping at creation, and its buttons play the click,
// the cooking and the slide clip once on the effects source, all at the volumes the scene gives
// its sources.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

class soundManager : public engine::Component {
  public:
    void onCreate() override;
    void clicked();
    void cook();
    void slide();

    engine::AudioSource* source = nullptr;  // position 0
    engine::AudioSource* bgm = nullptr;     // position 1
    std::string clipSound, clipCook, clipSlide;

  private:
    void playOnce(const std::string& clip);
};
