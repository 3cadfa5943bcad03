// The rush-hour offer on "rush_hour": some minutes after the café opens (10 at levels 1 and 2,
// 4 from level 3) its card slides in from the right edge. A watched video pays its reward: a
// rush hour of customers (36 in 100) or 300, 500 or 700 bonus coins. Closing the card starts
// the wait again.
#pragma once

#include <string>

#include "economy/offer_slide.h"
#include "engine/component.h"

class PhraseBook;

class rushhourscript : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void callbox();
    void dismissbox();
    void callbonus();
    // The reward for the draw r (0 to 99).
    void reward(int r);
    // 0 for a rush hour, else the bonus coins, for the draw r.
    static int bonusFor(int r);

    static constexpr double kWaitLowLevels = 600;
    static constexpr double kWaitFromLevel3 = 240;
    static constexpr double kNoticeSeconds = 15;
    static constexpr double kBonusLabelSeconds = 5;

    engine::GameObject* rushhournotif = nullptr;  // shown while a rush hour starts
    engine::GameObject* button = nullptr;         // "btn_rush_hour"
    double waitSeconds() const;

  private:
    const PhraseBook* phrases_ = nullptr;  // the words of "txtBonusCoin" after a bonus
    void startWaiting();
    economy::OfferSlide slide_;
    engine::SequenceId waiting_ = 0;
};
