// A costume entry of the shop's item page. Every frame it shows its buy button (child 3) only
// while the premium balance is above 5 and the costume is not bought, and its use control
// (child 2) once it is bought; its label says "BUY" or "USED" (in the chosen language). One
// component type per costume: `costume2script` for "costume2_buy", `costume3script` for
// "costume3_buy".
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"
#include "state/label_words.h"

namespace economy {

class CostumeEntry : public engine::Component, public state::Retranslatable {
  public:
    static constexpr int kPremiumAbove = 5;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;
    void retranslate() override;

    engine::Text* label = nullptr;  // "txtcostume2" or "txtcostume3"
    // The two words of the label, English and Indonesian, set in the scene.
    std::string buyWord, usedWord, buyWordId, usedWordId;
    int lang = 1;

  protected:
    explicit CostumeEntry(int costume);

  private:
    std::string item_, labelName_;
};

}  // namespace economy
