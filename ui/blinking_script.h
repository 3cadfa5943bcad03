// Blinks the picture of "tts" for as long as it lives, and fades the group "canvas_bumper" in
// or out in half a second, hiding its own object when the fade is done.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class BlinkingScript : public engine::Component {
  public:
    void onCreate() override;
    void FadeIn();
    void FadeOut();

    engine::GameObject* tts = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;

  private:
    void blinkOnce();
    void fade(float to);
    void fadeStep(float from, float to, int step);
    engine::SequenceId fade_ = 0;
};
