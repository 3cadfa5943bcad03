// The make-food sound, asked at every make request before the counter is tested. A request has
// no sound of its own while the flag is off, which it is unless LoadSetting is called: an
// accepted request is heard once, through the counter's reservation click. It never stops the
// effects source, so a make request cannot cut off an effect that is playing.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

class SoudScript : public engine::Component {
  public:
    void onCreate() override;
    void playSound();
    // Takes the effects step as the flag: any step above 0 lets playSound play at that step.
    void LoadSetting();

    int sound = 0;
    engine::AudioSource* source = nullptr;  // position 0
    std::string clipSound;
};
