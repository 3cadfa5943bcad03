// The player's experience bar, on the first child of "uiexp": it shows the café model's player
// experience (one point per food the kitchen completes and per customer who pays, twenty
// levels) on its bar and labels, and greets each level-up with a banner and a full energy bar.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "state/label_words.h"

class FillBarStamina;
class NotifScript;
class PhraseBook;

class FillBarExp : public engine::Component, public state::Retranslatable {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    // The word of the highest level follows the language.
    void retranslate() override { show(); }

    void addExp();
    float CurrentValue() const { return currentValue; }
    void setCurrentValue(float value);

    engine::Slider* slider = nullptr;
    engine::Text* lvlText = nullptr;
    engine::Text* expText = nullptr;
    engine::Text* displayText = nullptr;
    float currentValue = 0;

  private:
    void show();
    void announceLevelUp();
    NotifScript* notif_ = nullptr;         // the level-up banner
    FillBarStamina* energy_ = nullptr;     // refilled at a level-up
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
