#include "economy/deliveryscript.h"

#include <algorithm>

#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "floor/sliding_script.h"
#include "floor/straight_walk.h"
#include "kitchen/food_price.h"
#include "state/save_store.h"

namespace {

constexpr const char* kCoin = "coin";

void setAnimationSpeed(engine::GameObject* figure, float speed) {
    if (!figure) return;
    if (auto* animation = figure->get<engine::SpriteAnimation>()) animation->speed = speed;
}

}  // namespace

void deliveryscript::readFields(engine::FieldReader& f) {
    f.component("door", door_);
}

void deliveryscript::onCreate() {
    deliverguy = named("gojek_w_f");
    deliverguyexit = named("gojek_w_b");
    deliverguyidle1 = named("gojek_i_f");
    deliverguyidle2 = named("gojek_i_b");
    deliverybaloon = named("baloondelivery");
    for (engine::GameObject* figure : {deliverguy, deliverguyexit, deliverguyidle1}) {
        setAnimationSpeed(figure, kAnimationSpeed);
        engine::setShown(figure, false);
    }
    engine::setShown(deliverguyidle2, false);
    engine::setShown(deliverybaloon, false);
    LoadDelivery();
    // A courier who stood at the counter when the café closed is back there, and asks anew.
    if (deliverystatus == 1) {
        changetoidle();
        startOrderTimer();
    }
}

// One attempt in three sends a courier, unless one is already here. The stored status is
// cleared first, so a waiting courier is remembered only until the next attempt.
void deliveryscript::startdelivery() {
    deliverystatus = 0;
    Savedelivery();
    if (services().random.range(1, 10) > 6) return;
    if (deliverguyidle1 && deliverguyidle1->activeSelf()) return;
    walkIn();
}

void deliveryscript::startdelivery(int) {
    deliverystatus = 0;
    Savedelivery();
    walkIn();
}

void deliveryscript::walkIn() {
    // A courier on the way in, waiting or being paid is never joined by a second one.
    if (!deliverguy || (visit_ != Visit::None && visit_ != Visit::WalkingOut)) return;
    visit_ = Visit::WalkingIn;
    if (door_) door_->slide();
    deliverguy->setPosition(awal);
    deliverguy->setActive(true);
    tutorialwalk::walkStraight(*this, *deliverguy, awal, lewat, kSpeed, [this] {
        tutorialwalk::walkStraight(*this, *deliverguy, lewat, akhir, kSpeed, [this] { arrive(); });
    });
}

void deliveryscript::arrive() {
    engine::setShown(deliverguy, false);
    changetoidle();
    startOrderTimer();
    deliverystatus = 1;
    Savedelivery();
}

void deliveryscript::changetoidle() {
    if (!deliverguyidle1) return;
    deliverguyidle1->setPosition(akhir);
    deliverguyidle1->setActive(true);
    setAnimationSpeed(deliverguyidle1, kAnimationSpeed);
}

void deliveryscript::startOrderTimer() {
    visit_ = Visit::Waiting;
    if (startoderparam != 0) return;
    startoderparam = 1;
    after(kOrderWait, [this] { chooseOrder(); });
}

// The courier asks for a food the counter can spare; with none spare it asks again each second.
void deliveryscript::chooseOrder() {
    const std::vector<std::string> foods = cafe::modelOf(*this).foodsOnOffer();
    if (foods.empty()) {
        after(kRetryWait, [this] { chooseOrder(); });
        return;
    }
    indexfood = foods[services().random.range(0, static_cast<int>(foods.size()))];
    visit_ = Visit::Ordered;
    showBalloon(indexfood);
}

void deliveryscript::showBalloon(const std::string& picture) {
    if (!deliverybaloon) return;
    if (engine::GameObject* image = deliverybaloon->child(0)) engine::setPicture(*image, picture);
    deliverybaloon->setActive(true);
}

void deliveryscript::setMoney() {
    // The pay and the courier's leaving are stored together.
    cafe::Transaction pay(cafe::modelOf(*this).saves());
    // Only a shown balloon answers: a stray call while the food is handed over or the courier
    // walks pays nothing and takes nothing.
    if (!deliverybaloon || !deliverybaloon->activeSelf()) return;
    deliverybaloon->setActive(false);
    if (visit_ == Visit::CoinShown) {
        cafe::modelOf(*this).wallet().credit(totalbayar);
        walkOut();
        return;
    }
    if (visit_ == Visit::Ordered) handOver(indexfood);
}

bool deliveryscript::foodIsSpare(const std::string& food) const {
    const std::vector<std::string> spare = cafe::modelOf(*this).foodsOnOffer();
    return std::find(spare.begin(), spare.end(), food) != spare.end();
}

// The food goes only if the counter can still spare it. If it has gone meanwhile, or its last
// portions are now promised to seated customers, the courier asks for another food (or waits
// for one), so it never stands at the counter with nothing to ask for.
void deliveryscript::handOver(const std::string& food) {
    if (!foodIsSpare(food) || !cafe::modelOf(*this).counter().take(food)) {
        visit_ = Visit::Waiting;
        chooseOrder();
        return;
    }
    visit_ = Visit::HandingOver;
    after(kHandOverWait, [this] { showCoin(); });
}

void deliveryscript::showCoin() {
    engine::GameObject* canvas = named("kitchencanvas");
    auto* prices = canvas ? canvas->get<foodprice>() : nullptr;
    totalbayar = prices ? prices->getPrice(indexfood) : 0;
    visit_ = Visit::CoinShown;
    showBalloon(kCoin);
}

void deliveryscript::walkOut() {
    deliverystatus = 0;
    startoderparam = 0;
    Savedelivery();
    engine::setShown(deliverguyidle1, false);
    if (!deliverguyexit) {
        visit_ = Visit::None;
        return;
    }
    visit_ = Visit::WalkingOut;
    deliverguyexit->setPosition(akhir);
    deliverguyexit->setActive(true);
    if (door_) door_->slideLonger();
    tutorialwalk::walkStraight(*this, *deliverguyexit, akhir, lewat, kSpeed, [this] {
        tutorialwalk::walkStraight(*this, *deliverguyexit, lewat, awal, kSpeed, [this] {
            // Outside the courier is put away, so no part of it shows on a wide screen.
            engine::setShown(deliverguyexit, false);
            if (visit_ == Visit::WalkingOut) visit_ = Visit::None;
        });
    });
}

void deliveryscript::Savedelivery() {
    cafe::modelOf(*this).saves().save(nrbf::SaveDelivery{.deliverystatus = deliverystatus});
}

void deliveryscript::LoadDelivery() {
    if (auto record = cafe::modelOf(*this).saves().load<nrbf::SaveDelivery>())
        deliverystatus = record->deliverystatus;
}

MARUBEL_COMPONENT(
    deliveryscript,
    t.op("startdelivery", static_cast<void (deliveryscript::*)()>(&deliveryscript::startdelivery));
    // Bindings are found by name, so the courier sent unconditionally has a name of its own.
    t.op("startdeliveryNow",
         static_cast<void (deliveryscript::*)(int)>(&deliveryscript::startdelivery));
    t.op("setMoney", &deliveryscript::setMoney);
    t.op("changetoidle", &deliveryscript::changetoidle);
    t.op("Savedelivery", &deliveryscript::Savedelivery);
    t.op("LoadDelivery", &deliveryscript::LoadDelivery););
