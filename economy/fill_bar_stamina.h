// The energy bar on "staminaslider": the energy value as a fraction of the level's maximum,
// kept in "/staminasave.save". Making food charges it, the countdown of the energy caption
// and the time the game was closed refill it, a player level-up fills it.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"
#include "state/nrbf/records.h"

class staminatimer;

class FillBarStamina : public engine::Component {
  public:
    void onCreate() override;

    // "3,espresso": charges 3 units for one espresso, unless the counter cannot take it.
    void useStamina(std::string amount);
    // A fixed tenth of the bar, for scene buttons.
    void useTenth();
    void addStamina(float units);
    void staminareset();
    float getCurrentStamina();
    void SaveStamina();
    void LoadStamina();
    void getlevel() {}

    float CurrentValue() const { return currentValue; }
    void setCurrentValue(float value);

    engine::Slider* slider = nullptr;
    float currentValue = 0;

  private:
    float maximum() const;
    void changed();
    void Loadthetime();
    staminatimer* timer() const;
};
