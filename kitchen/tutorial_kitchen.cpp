/*
 * Drives the tutorial's kitchen steps. startcooking starts a frame-counted bar; when it is full,
 * cooked shows the drink, calls expController to raise the experience and reveals the exit button
 * through buttonFoodClick on the kitchen object. activatetxt3 shows a hint and later moves on to
 * the order balloon. The remaining operations show or hide hints and buttons, change the panel's
 * layer or write a label. onCreate hides objects that readFields supplies, so the fields must be
 * read first.
 */
#include "kitchen/tutorial_kitchen.h"

#include <string>

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/pref_keys.h"

namespace {

engine::Text* textOn(engine::GameObject* o) {
    return o ? o->get<engine::Text>() : nullptr;
}

}  // namespace

void sliderFood::readFields(engine::FieldReader& f) {
    engine::GameObject* label = nullptr;
    f.object("food1", food1);
    f.object("foodimg1", foodimg1);
    f.object("foodtxt1", label);
    f.object("kitchen", kitchen);
    f.object("sliderexp", sliderexp);
    f.object("foodserve", foodserve);
    f.object("txt3", txt3);
    foodtxt1 = textOn(label);
}

void sliderFood::onCreate() {
    slider = gameObject().get<engine::Slider>();
    engine::setShown(food1, false);
    engine::setShown(txt3, false);
}

void sliderFood::startcooking() {
    cooking_ = true;
    // The count restarts at zero, so a call during cooking begins the five seconds again.
    cookFrames_ = 0;
    if (slider) slider->setValue(0);
}

// The bar fills linearly: elapsed time over five seconds.
void sliderFood::onUpdate() {
    if (!cooking_) return;
    ++cookFrames_;
    // Scaling a whole frame count avoids adding up rounded steps; after 2.5 seconds' worth of
    // frames the value is 0.5.
    const float value =
        static_cast<float>(static_cast<double>(cookFrames_) * kFrameTime / kCookSeconds);
    if (slider) slider->setValue(value);
    if (value >= 1.0f) cooked();
}

void sliderFood::cooked() {
    // Cleared so that the next onUpdate returns early and cooked runs once per start.
    cooking_ = false;
    if (slider) slider->setValue(0);
    engine::setShown(food1, true);
    if (foodimg1) engine::setPicture(*foodimg1, "espresso");
    if (foodtxt1) foodtxt1->text = "2";
    // The target is named as component type, dot, operation.
    engine::callOperation(sliderexp, "expController.increaseValue");
    if (auto* panel = kitchen ? kitchen->get<buttonFoodClick>() : nullptr) panel->activateexit();
}

void sliderFood::activatetxt3() {
    engine::setShown(txt3, true);
    after(kHintSeconds, [this] {
        // Runs 6 seconds after the hint appears: the hint goes, the blinking on foodserve is
        // stopped and the order balloon follows.
        engine::setShown(txt3, false);
        engine::callOperation(foodserve, "baloonblinking.StopBlinking");
        engine::callOperation(named("canvasorder"), "orderScript.activateBaloon");
    });
}

void buttonFoodClick::readFields(engine::FieldReader& f) {
    f.object("Kitchencanvas", Kitchencanvas);
    f.object("exitButton", exitButton);
    f.object("touchimg", touchimg);
    f.object("touchimg1", touchimg1);
    f.object("touchimg2", touchimg2);
}

void buttonFoodClick::onCreate() {
    // touchimg1 and touchimg2 are left as the scene has them.
    engine::setShown(exitButton, false);
    engine::setShown(touchimg, false);
}

// Only while the tutorial is not finished.
void buttonFoodClick::opencanvas() {
    // Once the progress key is stored this does nothing, so neither the layer nor the hint
    // changes.
    if (prefs().hasKey(std::string(state::prefkey::kProgress))) return;
    if (Kitchencanvas) Kitchencanvas->setLayer("Convo");
    engine::setShown(touchimg, false);
}

void buttonFoodClick::activatebaloonimg2() {
    engine::setShown(touchimg, true);
}

void buttonFoodClick::closecanvas() {
    if (Kitchencanvas) Kitchencanvas->setLayer("Default");
    engine::setShown(touchimg2, false);
}

void buttonFoodClick::activateexit() {
    engine::setShown(exitButton, true);
}

void buttonFoodClick::closetouchbuy() {
    engine::setShown(touchimg1, false);
}

void foodAmountController::readFields(engine::FieldReader& f) {
    engine::GameObject* label = nullptr;
    f.object("foodAmount", label);
    foodAmount = textOn(label);
}

void foodAmountController::decreaseamount() {
    // Writes a fixed 1 instead of subtracting, so further calls change nothing.
    if (foodAmount) foodAmount->text = "1";
}

void espressoBuyButton::readFields(engine::FieldReader& f) {
    f.object("buyButton", buyButton);
}

void espressoBuyButton::disablebutton() {
    engine::setShown(buyButton, false);
}

MARUBEL_COMPONENT(sliderFood, t.op("startcooking", &sliderFood::startcooking);
                  t.op("activatetxt3", &sliderFood::activatetxt3););
MARUBEL_COMPONENT(buttonFoodClick, t.op("opencanvas", &buttonFoodClick::opencanvas);
                  t.op("activatebaloonimg2", &buttonFoodClick::activatebaloonimg2);
                  t.op("closecanvas", &buttonFoodClick::closecanvas);
                  t.op("activateexit", &buttonFoodClick::activateexit);
                  t.op("closetouchbuy", &buttonFoodClick::closetouchbuy););
MARUBEL_COMPONENT(foodAmountController,
                  t.op("decreaseamount", &foodAmountController::decreaseamount););
MARUBEL_COMPONENT(espressoBuyButton, t.op("disablebutton", &espressoBuyButton::disablebutton););
