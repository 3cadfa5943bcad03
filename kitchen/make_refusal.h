// Says why a food cannot be made when its waiting (gray) make button is tapped: not enough
// energy, or not enough coins, in the player's language, on a notice shown for a few seconds,
// with the refusal sound. The words are set in the scene. Sits on "make_refused" in the
// kitchen panel; every waiting button calls `explain` with its food identifier. The counter-full
// notice, `hides`, which stands in the same place, goes when this one comes.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"
#include "kitchen/food_availability.h"
#include "state/label_words.h"

class MakeRefusal : public engine::Component, public state::Retranslatable {
  public:
    static constexpr double kShowSeconds = 3;
    static constexpr const char* kSound = "refuse";

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void explain(std::string food);
    // A notice showing when the language changes says its reason in the new language.
    void retranslate() override;

    engine::GameObject* notice = nullptr;
    engine::GameObject* hides = nullptr;
    engine::Text* text = nullptr;
    std::string energyEn, energyId, coinsEn, coinsId;

  private:
    void say();
    engine::SequenceId hide_{};
    kitchen::Shortfall why_ = kitchen::Shortfall::None;
};
