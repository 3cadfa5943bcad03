// The advertising stand-in's screens: a house banner at the bottom, and full-screen house
// adverts (an interstitial with a close button after a few seconds, a rewarded video that
// counts down and may be closed early for no reward).
#pragma once

#include "engine/layout.h"
#include "engine/services.h"

namespace backend {

// Adds what the adverts show on top of the frame.
void addAdOverlay(const engine::Ads& ads, engine::Viewport device, engine::ScreenFrame& frame);
// A tap while a full-screen advert is in front: true if the advert took it (it always does).
bool adOverlayTap(engine::Ads& ads, engine::Viewport device, engine::Vec2 point);

}  // namespace backend
