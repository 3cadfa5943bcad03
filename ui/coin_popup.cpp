/*
 * Plays one rise and fade for each show(), timed by age_, which starts at kSeconds so that
 * onUpdate() does nothing before the first call.
 */
#include "ui/coin_popup.h"

#include <string>

#include "engine/registry.h"

void CoinPopup::onCreate() {
    label_ = gameObject().get<engine::Text>();
    gameObject().setLocalScale({0, 0, 0});
}

void CoinPopup::show(engine::Vec2 at, int coins) {
    start_ = at;
    age_ = 0;
    if (label_) label_->text = "+" + std::to_string(coins);
    gameObject().setLocalScale({1, 1, 1});
    // Takes the first step at once, so the label does not reappear with its last position and
    // alpha.
    onUpdate();
}

void CoinPopup::onUpdate() {
    if (age_ >= kSeconds) return;
    age_ += kFrameTime;
    // At age 0.9 this is 0.75, which makes the alpha 2 * 0.25 = 0.5.
    const float t = age_ / kSeconds;
    gameObject().setPosition({start_.x, start_.y + kRise * t, 0});
    if (label_) {
        // Fully drawn for the first half, then fading out.
        label_->color.a = t < 0.5f ? 1 : 2 * (1 - t);
        label_->outlineColor.a = label_->color.a;
    }
    if (age_ >= kSeconds) gameObject().setLocalScale({0, 0, 0});
}

MARUBEL_COMPONENT(CoinPopup);
