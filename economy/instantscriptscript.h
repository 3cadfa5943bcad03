// The instant-finish offer on "instantfinish": when a food joins a production queue that is
// already long, its card slides in from the right edge (from level 2, at most once in 300 s);
// a watched video finishes the queued foods at once.
#pragma once

#include "economy/offer_slide.h"
#include "engine/component.h"

class instantscriptscript : public engine::Component {
  public:
    void onCreate() override;
    void callbox();
    void dismissbox();

    static constexpr double kLockSeconds = 300;

    engine::GameObject* button = nullptr;  // "btninstantfinish"
    int dealay = 0;                        // 1 while the offer may not come again
    int amount = 5;                        // the offer shows only while this is above 0

  private:
    void slideIn();
    economy::OfferSlide slide_;
};
