// The kitchen panel's cooking sound: the production bar asks it, and it asks the effects
// slider, which plays every effect of the café.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

class SoundCook : public engine::Component {
  public:
    void onCreate() override;
    void playCookSound();

    engine::AudioSource* source = nullptr;  // position 3, the cooking clip
    std::string clipSound;
    int sound = 1;
};
