// The player's experience bar, on the first child of "uiexp": one point per food the kitchen
// completes and per customer who pays, twenty levels, a banner and a full energy bar at each
// level-up; kept in "/expsave.save".
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class NotifScript;
class PhraseBook;

class FillBarExp : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    void addExp();
    void LoadExp();
    void SaveExp();
    float CurrentValue() const { return currentValue; }
    void setCurrentValue(float value);

    engine::Slider* slider = nullptr;
    engine::Text* lvlText = nullptr;
    engine::Text* expText = nullptr;
    engine::Text* displayText = nullptr;
    int currentExp = 0;
    int countlevel = 1;
    float currentValue = 0;

  private:
    void showLevel(int remaining);
    void announceLevelUp();
    engine::GameObject* notifCanvas_ = nullptr;
    engine::GameObject* staminaSlider_ = nullptr;
    const PhraseBook* phrases_ = nullptr;  // the word shown at the highest level
};

// The tutorial's simpler bar: a tenth more at each step, captioned in fifths.
class expController : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void increaseValue();
    engine::Slider* slider = nullptr;
    engine::Text* text1 = nullptr;

  private:
    const PhraseBook* phrases_ = nullptr;  // the word after the fifths
};
