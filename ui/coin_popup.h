// The "+35" that rises from a customer who has just paid: shown at a world point, it floats
// up and fades out, then hides until the next payment.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/widgets.h"

class CoinPopup : public engine::Component {
  public:
    void onCreate() override;
    void onUpdate() override;
    void show(engine::Vec2 at, int coins);

    static constexpr float kSeconds = 1.2f;
    static constexpr float kRise = 0.9f;  // world units over the whole rise

  private:
    engine::Text* label_ = nullptr;
    engine::Vec2 start_{};
    float age_ = kSeconds;
};
