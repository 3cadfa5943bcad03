// Blinks the picture of its "tts" object for as long as it lives, and fades its canvas group in
// or out in half a second, hiding its own object when the fade is done. Either may be left out.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class BlinkingScript : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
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
