/*
 * Runs the tutorial customer's requests as a chain between two components. orderScript shows a
 * balloon and remembers its picture in itemselected; closeBaloon reads that back to choose what
 * follows. Closing the food balloon starts foodCustomer's meal, which ends by asking orderScript
 * for the conversation balloon, and closing that one goes to the conversation scene. Closing the
 * coin balloon books the payment and sends Evan out.
 */
#include "floor/order_script.h"

#include "economy/coin_controller.h"
#include "economy/fill_bar_exp.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "floor/evan_go_out.h"
#include "floor/startconvevan.h"
#include "kitchen/tutorial_kitchen.h"

void orderScript::readFields(engine::FieldReader& f) {
    f.object("baloon", baloon);
    f.object("baloonImg", baloonImg);
    f.object("imgtch", imgtch);
    f.object("txt4", txt4);
    f.object("txt5", txt5);
    f.object("txt6", txt6);
    f.object("txt7", txt7);
    f.object("canvasfoodeat", canvasfoodeat);
    f.object("explsider", explsider);
    f.object("coin", coin);
    f.object("foodAmount", foodAmount);
}

void orderScript::onCreate() {
    engine::setShown(baloon, false);
    for (auto* hint : {txt4, txt5, txt6, txt7})
        engine::setShown(hint, false);
}

// The picture name doubles as the request's kind, so a renamed picture must be changed in
// closeBaloon's comparisons too.
void orderScript::showRequest(const std::string& picture, engine::GameObject* hint) {
    engine::setShown(baloon, true);
    engine::setShown(imgtch, true);
    engine::setShown(hint, true);
    if (baloonImg) engine::setPicture(*baloonImg, picture);
    itemselected = picture;
}

void orderScript::activateBaloon() {
    after(1, [this] { showRequest("espresso", txt4); });
}

void orderScript::activatePayBaloon() {
    log().line("ACTIVATED PAY BALOON");
    showRequest("coin", txt5);
}

void orderScript::activateConvBaloon() {
    showRequest("conv", txt7);
}

// Shows a hint alone: no balloon opens and itemselected keeps its value.
void orderScript::activatetxt6() {
    engine::setShown(txt6, true);
}

// Each branch hides the hint its request was shown with.
void orderScript::closeBaloon() {
    engine::setShown(baloon, false);
    engine::setShown(imgtch, false);
    auto* customer = canvasfoodeat ? canvasfoodeat->get<foodCustomer>() : nullptr;
    if (itemselected == "coin") {
        engine::setShown(txt5, false);
        // "coin" is neither "food" nor "conv" to foodCustomer::activate, so it takes the leaving
        // branch there.
        if (customer) customer->activate("coin");
        if (auto* bar = explsider ? explsider->get<expController>() : nullptr) bar->increaseValue();
        if (auto* label = coin ? coin->get<coinController>() : nullptr) label->increaseCoin();
    } else if (itemselected == "conv") {
        engine::setShown(txt7, false);
        if (auto* conv = namedComponent<startconvevan>("Main Camera")) conv->gotoscene();
    } else {
        // Whatever is not "coin" or "conv" counts as food, so "espresso" lands here and another
        // dish would need no new branch.
        engine::setShown(txt4, false);
        if (customer) customer->activate("food");
        if (auto* amount = foodAmount ? foodAmount->get<foodAmountController>() : nullptr)
            amount->decreaseamount();
    }
}

void foodCustomer::readFields(engine::FieldReader& f) {
    f.object("foodserved", foodserved);
    f.object("evansit", evansit);
    f.object("ordercanvas", ordercanvas);
    f.object("door", door);
    f.object("evanout", evanout);
}

void foodCustomer::onCreate() {
    engine::setShown(foodserved, false);
    engine::setShown(evanout, false);
}

void foodCustomer::setEvanSpeed(float speed) {
    if (auto* anim = evansit ? evansit->get<engine::SpriteAnimation>() : nullptr)
        anim->speed = speed;
}

// "food" starts the meal, "conv" does nothing, and any other value makes Evan leave.
void foodCustomer::activate(std::string param) {
    if (param == "food") {
        engine::setShown(foodserved, true);
        setEvanSpeed(0.5f);
        // The meal lasts 5 s; then the animation stops, the plate goes and the conversation
        // balloon follows.
        after(5, [this] {
            setEvanSpeed(0);
            engine::setShown(foodserved, false);
            if (auto* order = ordercanvas ? ordercanvas->get<orderScript>() : nullptr)
                order->activateConvBaloon();
        });
    } else if (param != "conv") {
        // The seated figure gives way to the separate walking one, whose goout does the rest.
        engine::setShown(evansit, false);
        engine::setShown(evanout, true);
        // The tutorial's door arrives with the tutorial scene; without it Evan just walks.
        engine::callOperation(door, "tutorialDoor.open");
        if (auto* walker = evanout ? evanout->get<evanGoOut>() : nullptr) walker->goout();
    }
}

MARUBEL_COMPONENT(orderScript, t.op("callBaloon", &orderScript::callBaloon);
                  t.op("activateBaloon", &orderScript::activateBaloon);
                  t.op("activatePayBaloon", &orderScript::activatePayBaloon);
                  t.op("activateConvBaloon", &orderScript::activateConvBaloon);
                  t.op("activatetxt6", &orderScript::activatetxt6);
                  t.op("closeBaloon", &orderScript::closeBaloon););
MARUBEL_COMPONENT(foodCustomer, t.op("activate", &foodCustomer::activate););
