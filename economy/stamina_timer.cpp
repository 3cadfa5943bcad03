#include "economy/stamina_timer.h"

#include <algorithm>
#include <string>

#include "economy/energy_levels.h"
#include "economy/fill_bar_stamina.h"
#include "economy/number_text.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/pref_keys.h"

namespace {

constexpr int kFastRegenLevel = 6;

}  // namespace

void staminatimer::onCreate() {
    if (engine::GameObject* o = named("uienergytxt")) caption = o->get<engine::Text>();
    if (engine::GameObject* o = named("staminaslider")) stamina = o->get<FillBarStamina>();
    // Kept every second, the countdown reaches the disk with the clock, at most every ten
    // seconds of play.
    services().prefs.writeSlowly(std::string(state::prefkey::kSysSecond));
    LoadSecond();
    after(1.0, [this] { StartCountdown(); });
}

void staminatimer::onUpdate() {
    currentstaminaraw = stamina ? std::max(0.0f, stamina->getCurrentStamina()) : 0;
}

int staminatimer::checkstamina() const {
    return economy::wholeUnits(currentstaminaraw,
                               economy::maxEnergyForLevel(economy::playerLevel(*this)));
}

void staminatimer::StartCountdown() {
    // A missing key loads as 0, so a first run starts at 60; a stored 42 is kept.
    if (currCountdownValue < 1) currCountdownValue = kCountdownSeconds;
    tick();
}

// One second of the countdown: caption, "sysSecond", then the wait; at 0 the bar gains. A
// stored countdown that is not a whole number still wraps round at 0 instead of stopping.
void staminatimer::tick() {
    if (currCountdownValue <= 0) return;
    const int level = economy::playerLevel(*this);
    writeCaption(level);
    SaveSecond();
    after(1.0, [this, level] {
        currCountdownValue -= 1;
        if (currCountdownValue <= 0) {
            currCountdownValue = kCountdownSeconds;
            if (stamina) stamina->addStamina(level >= kFastRegenLevel ? 2.0f : 1.0f);
        }
        tick();
    });
}

void staminatimer::writeCaption(int level) {
    if (!caption) return;
    const float maximum = economy::maxEnergyForLevel(level);
    const float value = stamina ? stamina->getCurrentStamina() : 0;
    const int units = economy::wholeUnits(value, maximum);
    const std::string head = std::to_string(units) + "/" + economy::plainNumber(maximum) + "Next: ";
    // With a maximum of 10, 10 units show "0s" while 9 still show the countdown.
    if (static_cast<float>(units) > maximum - 1)
        caption->text = head + "0s";
    else
        caption->text = head + economy::plainNumber(currCountdownValue) + "s";
}

void staminatimer::SaveSecond() {
    prefs().setFloat(std::string(state::prefkey::kSysSecond), currCountdownValue);
}

void staminatimer::LoadSecond() {
    currCountdownValue = prefs().getFloat(std::string(state::prefkey::kSysSecond), 0);
}

MARUBEL_COMPONENT(staminatimer, t.op("restart", &staminatimer::restart););
