/*
 * Runs a cycle of waiting, sliding the card in and, once it is dismissed, waiting again. The
 * reward is a separate path: callbonus draws a number and reward turns it into a rush hour or
 * coins, without restarting the wait.
 */
#include "economy/rushhourscript.h"

#include "cafe/model_of.h"
#include "economy/energy_levels.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "state/phrase_book.h"
#include "state/settings.h"

namespace {

engine::Text* bonusLabel(const engine::Component& from) {
    engine::GameObject* o = from.named("txtBonusCoin");
    return o ? o->get<engine::Text>() : nullptr;
}

}  // namespace

void rushhourscript::readFields(engine::FieldReader& f) {
    f.object("rushhournotif", rushhournotif);
}

void rushhourscript::onCreate() {
    phrases_ = state::findPhraseBook(*this);
    button = named("btn_rush_hour");
    slide_.attach(*this, button);
    slide_.place(economy::OfferSlide::kHidden);
    if (rushhournotif) rushhournotif->setActive(false);
    startWaiting();
}

double rushhourscript::waitSeconds() const {
    // The level is read when a wait starts, so reaching level 3 during a 600-second wait shortens
    // only the next one.
    return economy::playerLevel(*this) > 2 ? kWaitFromLevel3 : kWaitLowLevels;
}

void rushhourscript::startWaiting() {
    if (waiting_) stopSequence(waiting_);
    waiting_ = after(waitSeconds(), [this] {
        // Cleared before the card comes, so that a later startWaiting does not try to stop a
        // sequence that has already run.
        waiting_ = 0;
        callbox();
    });
}

void rushhourscript::callbox() {
    slide_.slideIn();
}

void rushhourscript::dismissbox() {
    slide_.slideOut();
    startWaiting();
}

void rushhourscript::callbonus() {
    reward(services().random.range(0, 100));
}

int rushhourscript::bonusFor(int r) {
    // Each bound belongs to the lower band: 35 still gives a rush hour, 36 to 60 give 300 coins,
    // 61 to 80 give 500, and 81 upwards 700.
    if (r <= 35) return 0;
    if (r <= 60) return 300;
    if (r <= 80) return 500;
    return 700;
}

// The bonus coins are saved at once, as every other coin writer does.
void rushhourscript::reward(int r) {
    const int coins = bonusFor(r);
    if (coins == 0) {
        engine::callOperation(named("Main Camera"), "CharacterScript.activaterushhour");
        if (!rushhournotif) return;
        rushhournotif->setActive(true);
        after(kNoticeSeconds, [this] { rushhournotif->setActive(false); });
        return;
    }
    cafe::modelOf(*this).wallet().credit(coins);
    if (engine::Text* label = bonusLabel(*this)) {
        label->text =
            state::word(phrases_, "rush_bonus", state::loadSettings(*this, state::kQuietLoad).lang);
        after(kBonusLabelSeconds, [this] {
            // Looked up again instead of captured, so a label that cannot be found five seconds
            // later is skipped.
            if (engine::Text* shown = bonusLabel(*this)) shown->text.clear();
        });
    }
}

MARUBEL_COMPONENT(rushhourscript, t.op("callbox", &rushhourscript::callbox);
                  t.op("dismissbox", &rushhourscript::dismissbox);
                  t.op("callbonus", &rushhourscript::callbonus););
