/*
 * Moves one guest through a visit by showing and hiding scene objects. onUpdate handles the
 * walking and the order, while the button operations MakePasta, MakanPasta and bayar handle
 * cooking, serving and paying. The private flags mark stages already passed and are never reset; a
 * new round comes from loading the scene again.
 */
#include "story/gameplay1.h"

#include <string>

#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "story/prototype_walk.h"
#include "story/prototype_walkers.h"

void Gameplay1::readFields(engine::FieldReader& f) {
    f.component("jmlPasta", jmlPasta);
    f.component("totalCoin", totalCoin);
    f.field("pastas", pastas);
    f.field("coins", coins);
    f.field("firstPoint", firstPoint);
    f.field("seatPoint", seatPoint);
    f.field("exitPoint", exitPoint);
}

void Gameplay1::onCreate() {
    baloonCoin_ = named("baloonCoin");
    seated_ = named("kireva_e_1");
    walkingIn_ = named("kireva_w_1");
    baloonPizza_ = named("baloonPizza");
    btnPasta_ = named("btnPasta");
    readyPasta_ = named("readyPasta");
    walkingOut_ = named("kireva_w_b_4");
    // The walking-in figure is left out of this list because it is the one that opens the scene.
    for (auto* o : {baloonCoin_, seated_, baloonPizza_, btnPasta_, readyPasta_, walkingOut_})
        engine::setShown(o, false);
    engine::setShown(walkingIn_, true);
    showCounts();
}

void Gameplay1::onUpdate() {
    walkIn();
    if (sat_ && !ordered_ && btnPasta_ && btnPasta_->activeSelf()) {
        ordered_ = true;
        // Two things must hold in either order: the guest sits and the dish button is on. ordered_
        // is set first, so later updates start no second timer.
        after(kOrderDelay, [this] { engine::setShown(baloonPizza_, true); });
    }
    walkOut();
}

// The walking figure goes by its two points to the table and is replaced, once, by the seated
// one, sitting still. When the figure walks by itself (ScriptKireva1), only the seating is
// watched here.
void Gameplay1::walkIn() {
    if (sat_ || !walkingIn_) return;
    const bool walksItself = walkingIn_->get<ScriptKireva1>() != nullptr;
    if (!walksItself && walkingIn_->activeSelf()) {
        // The first point is remembered once reached; without that the figure would be steered
        // back to it after setting off for the seat.
        if (!pastFirst_) {
            pastFirst_ = prototype::stepTowards(*walkingIn_, firstPoint);
        } else if (prototype::stepTowards(*walkingIn_, seatPoint)) {
            engine::setShown(walkingIn_, false);
            engine::setShown(seated_, true);
        }
    }
    // Looks at the seated figure itself, so it works whichever code showed it. Once sat_ is set,
    // walkIn returns early and no longer stops the animation that MakanPasta starts.
    if (seated_ && seated_->activeSelf()) {
        sat_ = true;
        setSeatedSpeed(0);
    }
}

void Gameplay1::walkOut() {
    if (!leaving_ || out_ || !walkingOut_) return;
    // Called on each update until the figure arrives; out_ then keeps the restart from being
    // scheduled again.
    if (!prototype::stepTowards(*walkingOut_, exitPoint)) return;
    out_ = true;
    after(kRestartDelay, [this] { game().loadScene("SceneLevel1"); });
}

void Gameplay1::setSeatedSpeed(float speed) {
    if (auto* anim = seated_ ? seated_->get<engine::SpriteAnimation>() : nullptr)
        anim->speed = speed;
}

// The labels show the scene's own counts; they are never read back.
void Gameplay1::showCounts() {
    if (jmlPasta) jmlPasta->text = std::to_string(pastas);
    if (totalCoin) totalCoin->text = std::to_string(coins);
}

void Gameplay1::MakePasta() {
    if (btnPasta_ && !btnPasta_->activeSelf()) btnPasta_->setActive(true);
}

void Gameplay1::MakanPasta() {
    engine::setShown(baloonPizza_, false);
    setSeatedSpeed(1);
    pastas -= 1;
    showCounts();
    // The dish button stays while portions remain: from 2, the first serving leaves 1 and keeps
    // it, the second leaves 0 and hides it.
    if (pastas <= 0) engine::setShown(btnPasta_, false);
    engine::setShown(readyPasta_, true);
    // Runs when the meal is over: the animation stops, the dish goes and the coin appears, which
    // leads on to bayar.
    after(kEatSeconds, [this] {
        setSeatedSpeed(0);
        engine::setShown(readyPasta_, false);
        engine::setShown(baloonCoin_, true);
    });
}

void Gameplay1::bayar() {
    coins += kPayment;
    showCounts();
    engine::setShown(baloonCoin_, false);
    engine::setShown(seated_, false);
    engine::setShown(walkingOut_, true);
    // Lets walkOut start moving the figure just shown; until then it does nothing.
    leaving_ = true;
}

MARUBEL_COMPONENT(Gameplay1, t.op("MakePasta", &Gameplay1::MakePasta);
                  t.op("MakanPasta", &Gameplay1::MakanPasta); t.op("bayar", &Gameplay1::bayar););
