/*
 * Cooks the queued foods one at a time on a progress bar. progressStart() admits a food and sets
 * the speed; onUpdate() adds that speed each frame through setCurrentValue(), and reaching the top
 * calls OnProgressComplete(), which lands the front food and picks the speed for the next. The
 * credits in fastqueue, granted by setFastqueue() or after an absence, let foods behind the front
 * one finish fast. A speed of 0 means the bar stands still.
 */
#include "kitchen/fill_bar.h"

#include <algorithm>
#include <cstdio>

#include "cafe/away_report.h"
#include "cafe/food_catalogue.h"
#include "cafe/model_of.h"
#include "economy/time_away.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/kitchen_script.h"
#include "state/save_defaults.h"
#include "state/save_store.h"

namespace {

constexpr double kSecondsPerFastFood = 15;
constexpr double kAllFinishedAfter = 99;

// Takes a fraction, so 0.0028 reads "0.28%".
std::string percentText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f%%", static_cast<double>(value) * 100);
    return buffer;
}

}  // namespace

void FillBar::readFields(engine::FieldReader& f) {
    engine::GameObject* label = nullptr;
    f.object("displayText", label);
    if (label) displayText = label->get<engine::Text>();
    f.object("instantFinish", instantFinish_);
}

// The slider has to be found before setCurrentValue() uses it, and the bar is zeroed before a
// saved queue sets its speed.
void FillBar::onCreate() {
    slider = gameObject().get<engine::Slider>();
    setCurrentValue(0);
    LoadQueueFood();
}

KitchenScript* FillBar::kitchen() const {
    return namedComponent<KitchenScript>("Main Camera");
}

cafe::CookingQueue& FillBar::queue() const {
    return cafe::modelOf(*this).cookingQueue();
}

const std::vector<std::string>& FillBar::queued() const {
    return queue().foods();
}

void FillBar::setCurrentValue(float value) {
    currentValue = value;
    if (slider) slider->setValue(value);
    if (displayText) displayText->text = percentText(value);
    const float top = slider ? slider->maxValue : 1.0f;
    // OnProgressComplete() calls operations on other objects; the flag keeps a nested call that
    // also reaches the top from finishing a second food.
    if (currentValue >= top && !completing_) {
        completing_ = true;
        OnProgressComplete();
        completing_ = false;
    }
}

void FillBar::onUpdate() {
    setCurrentValue(currentValue + increasedValue);
    // The first frame of a coffee drink with the machine, the second at normal speed; a food
    // finished with a fast credit never gets here.
    if (currentValue == kCoffeeMachineSpeed) {
        engine::callOperation(named("kitchencanvas"), "SoundCook.playCookSound");
        engine::callOperation(named("ara_hp_3"), "AraCookScript.startCooking");
    }
}

float FillBar::speedFor(const std::string& food) const {
    return cafe::isCoffeeDrink(food) && coffeeMachineDetector == 1 ? kCoffeeMachineSpeed
                                                                   : kNormalSpeed;
}

void FillBar::progressStart(std::string getfood) {
    // Counted before this food joins: with 6 queued, asking for a seventh brings the offer, even
    // if the counter then refuses it.
    if (numberofqueue() >= kOfferInstantFinishAt)
        engine::callOperation(instantFinish_, "instantscriptscript.callbox");
    engine::callOperation(named("Main Camera"), "SoudScript.playSound");
    KitchenScript* k = kitchen();
    // checkActiveServe() also brings the counter's usable slots up to date, so it has to come
    // before receiveOrder() places the food.
    if (!k || k->checkActiveServe(getfood) != 1) {
        engine::callOperation(named("cannot_make"), "FullBarTable.notifactive");
        return;
    }
    k->receiveOrder(getfood);
    k->updateFoodExp(getfood);
    if (cafe::modelOf(*this).roomUpgrades().has(cafe::kCoffeeMachine)) coffeeMachineDetector = 1;
    queue().push(getfood);
    // The front food sets the speed, not the one just added: a coffee drink queued behind a cake
    // does not speed the cake up.
    increasedValue = speedFor(queued().front());
    SaveQueueFood();
}

// The counter, the queue and the player's experience (with a level's full energy) change
// together.
void FillBar::OnProgressComplete() {
    cafe::Transaction cooked(cafe::modelOf(*this).saves());
    increasedValue = 0;
    currentValue = 0;
    if (slider) slider->setValue(0);
    if (displayText) displayText->text = percentText(0);
    if (!queued().empty()) {
        // The finished food is known only from the front of the queue, so it lands before pop()
        // removes it.
        if (KitchenScript* k = kitchen()) k->establisihOrder(queued().front());
        queue().pop();
    }
    if (queued().empty()) {
        engine::callOperation(named("ara_hp_3"), "AraCookScript.stopCooking");
    } else if (fastqueue > 0) {
        increasedValue = kFastSpeed;
        --fastqueue;
    } else {
        increasedValue = speedFor(queued().front());
    }
    if (engine::GameObject* exp = named("uiexp"))
        engine::callOperation(exp->child(0), "FillBarExp.addExp");
    SaveQueueFood();
}

void FillBar::setFastqueue() {
    setCurrentValue(kFastSpeed);
    fastqueue = numberofqueue();
}

void FillBar::SaveQueueFood() {
    queue().save();
}

// The saved queue comes back once; the food that was being cooked finishes at once.
void FillBar::LoadQueueFood() {
    if (!queue().comeBack()) return;
    if (!queued().empty()) increasedValue = kFastSpeed;
    Loadthetime();
}

// One waiting food finishes at once for every full 15 s away, all of them after 99 s.
void FillBar::Loadthetime() {
    const auto away = economy::secondsAway(*this);
    if (!away) {
        log().line("no prec record");
        return;
    }
    const double seconds = *away;
    // With 5 foods queued, 40 s away gives n = 2; 100 s gives 99, which the next statement cuts
    // down to 5.
    const int n =
        seconds > kAllFinishedAfter ? 99 : economy::periodsAway(seconds, kSecondsPerFastFood, 99);
    fastqueue = std::max(0, std::min(n, numberofqueue()));
    log().line("TOTAL FOOD CREATED " + std::to_string(n) + (n < numberofqueue() ? "<" : ">") +
               std::to_string(numberofqueue()));
    log().line("FAST QUEUE CREATED " + std::to_string(fastqueue));
    // Finished at once now: the food that was cooking and those the absence paid for. The
    // welcome-back card tells them and their portions.
    auto& report = scene().shared<cafe::AwayReport>();
    const std::vector<std::string>& waiting = queued();
    // The front food needs no credit, hence the + 1: 2 credits finish 3 of 5 foods. The minimum
    // keeps the index below inside the list, and an empty queue gives 0.
    const int finished = std::min(numberofqueue(), fastqueue + 1);
    for (int i = 0; i < finished; ++i) {
        // A saved name may be absent from the catalogue; it then counts as a finished food with 0
        // portions.
        const cafe::FoodInfo* food = cafe::findFood(waiting[static_cast<size_t>(i)]);
        ++report.foodsFinished;
        report.portions += food ? food->portions : 0;
    }
}

MARUBEL_COMPONENT(FillBar, t.op("progressStart", &FillBar::progressStart);
                  t.op("setFastqueue", &FillBar::setFastqueue););
