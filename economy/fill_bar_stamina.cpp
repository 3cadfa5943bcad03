#include "economy/fill_bar_stamina.h"

#include <algorithm>
#include <cmath>

#include "cafe/away_report.h"
#include "cafe/model_of.h"
#include "economy/energy_levels.h"
#include "economy/stamina_timer.h"
#include "economy/time_away.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/save_defaults.h"
#include "state/save_store.h"

namespace {

constexpr float kSnapToEmpty = 0.0001f;
constexpr double kSecondsPerUnitAway = 60;
constexpr double kLongAbsenceSeconds = 1800;
constexpr int kUnitsForLongAbsence = 30;

}  // namespace

void FillBarStamina::onCreate() {
    slider = gameObject().get<engine::Slider>();
    LoadStamina();
    Loadthetime();
}

staminatimer* FillBarStamina::timer() const {
    engine::GameObject* o = named("uienergytxt");
    return o ? o->get<staminatimer>() : nullptr;
}

float FillBarStamina::maximum() const {
    return economy::maxEnergyForLevel(economy::playerLevel(*this));
}

void FillBarStamina::setCurrentValue(float value) {
    currentValue = value;
    if (slider) slider->setValue(value);
}

void FillBarStamina::useStamina(std::string amount) {
    const size_t comma = amount.find(',');
    const int units = engine::parseInt(amount.substr(0, comma)).value_or(0);
    const std::string food = comma == std::string::npos ? "" : amount.substr(comma + 1);
    if (!cafe::modelOf(*this).counter().hasRoomFor(food)) {
        log().line("not enough stamina");
        return;
    }
    setCurrentValue(std::max(0.0f, currentValue - static_cast<float>(units) / maximum()));
    SaveStamina();
    if (staminatimer* t = timer()) t->restart();
}

void FillBarStamina::useTenth() {
    setCurrentValue(currentValue - 0.1f);
    SaveStamina();
}

void FillBarStamina::addStamina(float units) {
    if (currentValue < 1.0f)
        setCurrentValue(currentValue + units / maximum());
    else
        setCurrentValue(1.0f);
    if (currentValue > 1.0f) setCurrentValue(1.0f);
    changed();
}

void FillBarStamina::staminareset() {
    setCurrentValue(1.0f);
    changed();
}

// After energy came back: saved, the countdown starts again and the kitchen offers its
// buttons again (each food's own check hides those it cannot afford in the next frame).
void FillBarStamina::changed() {
    SaveStamina();
    if (staminatimer* t = timer()) t->restart();
    engine::callOperation(named("Main Camera"), "KitchenScript.enableMakeButton");
}

float FillBarStamina::getCurrentStamina() {
    if (currentValue < kSnapToEmpty) setCurrentValue(0);
    return currentValue;
}

void FillBarStamina::SaveStamina() {
    // Spent at every food made and refilled every minute: within a second, or with the purchase.
    cafe::modelOf(*this).saves().saveBehind(nrbf::SaveStamina{.stamina = currentValue});
    log().line("StaminaSaved");
}

void FillBarStamina::LoadStamina() {
    auto record = cafe::modelOf(*this).saves().load<nrbf::SaveStamina>();
    if (!record) {
        log().line(state::defaults::kNoStaminaLine);
        setCurrentValue(state::defaults::kStamina);
        return;
    }
    // A damaged number (not finite, or outside the bar) would show a nonsense caption and make
    // buttons until the next change; the bar holds 0 to 1 and a new game's value otherwise.
    const float saved = record->stamina;
    setCurrentValue(std::isfinite(saved) ? std::clamp(saved, 0.0f, 1.0f)
                                         : state::defaults::kStamina);
    log().line("Stamina Loaded");
}

// One unit per whole minute the game was closed, 30 at most (a full bar at any level).
void FillBarStamina::Loadthetime() {
    const auto away = economy::secondsAway(*this);
    if (!away) {
        log().line("no prev record");
        return;
    }
    const double seconds = *away;
    const int units =
        seconds > kLongAbsenceSeconds
            ? kUnitsForLongAbsence
            : economy::periodsAway(seconds, kSecondsPerUnitAway, kUnitsForLongAbsence);
    if (units < 1) return;
    const float before = currentValue;
    addStamina(static_cast<float>(units));
    // What the bar really gained (it stops when full), for the welcome-back card.
    scene().shared<cafe::AwayReport>().energyRefilled +=
        static_cast<int>(std::lround((currentValue - before) * maximum()));
}

MARUBEL_COMPONENT(FillBarStamina, t.op("useStamina", &FillBarStamina::useStamina);
                  t.op("useTenth", &FillBarStamina::useTenth);
                  t.op("addStamina", &FillBarStamina::addStamina);
                  t.op("staminareset", &FillBarStamina::staminareset););
