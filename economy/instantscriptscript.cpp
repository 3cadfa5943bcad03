/*
 * Lets callbox bring the offer card in when no lock is running, the player level is at least 2 and
 * amount is above 0.
 */
#include "economy/instantscriptscript.h"

#include "economy/energy_levels.h"
#include "engine/registry.h"
#include "engine/scene.h"

void instantscriptscript::onCreate() {
    button = named("btninstantfinish");
    slide_.attach(*this, button);
    slide_.place(economy::OfferSlide::kHidden);
    amount = 5;
}

// The lock is taken even when the level is too low to show the offer.
void instantscriptscript::callbox() {
    if (dealay == 1) return;
    slideIn();
    dealay = 1;
    // The lock counts from the call, so dismissing the card early does not shorten the 300
    // seconds.
    after(kLockSeconds, [this] { dealay = 0; });
}

void instantscriptscript::slideIn() {
    if (economy::playerLevel(*this) < 2 || amount <= 0) {
        log().line("FASTFOOD 0");
        return;
    }
    slide_.slideIn();
}

void instantscriptscript::dismissbox() {
    slide_.slideOut();
}

MARUBEL_COMPONENT(instantscriptscript, t.op("callbox", &instantscriptscript::callbox);
                  t.op("dismissbox", &instantscriptscript::dismissbox););
