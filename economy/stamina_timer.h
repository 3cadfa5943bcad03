// The energy caption on "uienergytxt" ("7/10Next: 42s") and the regeneration countdown: every
// 60 s the bar gains one unit, two from player level 6 on. The seconds left are kept in
// "sysSecond" so the countdown resumes where it stopped.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class FillBarStamina;

class staminatimer : public engine::Component {
  public:
    static constexpr float kCountdownSeconds = 60;

    void onCreate() override;
    void onUpdate() override;
    // The whole energy units there are now.
    int checkstamina() const;
    void restart() { currCountdownValue = kCountdownSeconds; }

    engine::Text* caption = nullptr;
    FillBarStamina* stamina = nullptr;
    float currCountdownValue = 0;
    float currentstaminaraw = 0;

  private:
    void StartCountdown();
    void tick();
    void writeCaption(int level);
    void SaveSecond();
    void LoadSecond();
};
