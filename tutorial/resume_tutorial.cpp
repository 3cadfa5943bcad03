/*
 * Sets up the scene for the tutorial's second half and walks through its hints to the café.
 * Creation hides the later hints and, if the progress key is there, puts the scene in its state
 * after the first visit. From then on the steps come from named operations called from outside and
 * from timers started here. The last stretch runs by itself from `activatetxt10`, and both the
 * timer and a tap end in `leaveForCafe`.
 */
#include "tutorial/resume_tutorial.h"

#include <string>

#include "economy/coin_controller.h"
#include "economy/fill_bar_exp.h"
#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "floor/order_script.h"
#include "menu/panels.h"
#include "menu/scene_loading.h"
#include "state/pref_keys.h"

namespace {

// A missing object counts as not shown, so `leaveNow` does nothing without txt11.
bool shown(const engine::GameObject* o) {
    return o && o->activeSelf();
}

}  // namespace

void resumetutorial::readFields(engine::FieldReader& f) {
    f.object("txt1", txt1);
    f.object("txt2", txt2);
    f.object("txt6", txt6);
    f.object("txt8", txt8);
    f.object("txt9", txt9);
    f.object("txt10", txt10);
    f.object("txt11", txt11);
    f.object("tutorialCanvas", tutorialCanvas);
    f.object("secondHalf", secondHalf);
    f.object("customerMarker", customerMarker);
    f.object("evansit", evansit);
    f.object("evanwalk", evanwalk);
    f.object("menuBlocker", menuBlocker);
    f.object("customercanvas", customercanvas);
    f.object("canvasEvan", canvasEvan);
    f.object("ordercanvas", ordercanvas);
    f.object("uiexp", uiexp);
    f.object("uicoin", uicoin);
    f.field("sitposition", sitposition);
}

void resumetutorial::onCreate() {
    for (auto* hint : {txt8, txt9, txt10, txt11, customerMarker})
        engine::setShown(hint, false);
    // Only the key's presence decides, not its value. Without it the later hints stay hidden and
    // nothing else is touched.
    const bool second = prefs().hasKey(std::string(state::prefkey::kProgress));
    engine::setShown(secondHalf, second);
    if (second) resume();
}

void resumetutorial::resume() {
    engine::setShown(txt1, false);
    engine::setShown(tutorialCanvas, false);
    if (evansit) {
        evansit->setPosition(sitposition);
        // Speed 0 holds the seated Evan on one frame.
        if (auto* anim = evansit->get<engine::SpriteAnimation>()) anim->speed = 0;
    }
    // One step each for the bar and the coins stands in for the visit that was skipped.
    if (auto* bar = uiexp ? uiexp->get<expController>() : nullptr) bar->increaseValue();
    if (auto* coin = uicoin ? uicoin->get<coinController>() : nullptr) coin->increaseCoin();
    engine::setShown(menuBlocker, false);
    engine::setShown(evanwalk, false);
    engine::setShown(txt2, false);
    after(kPayDelay, [this] {
        if (auto* order = ordercanvas ? ordercanvas->get<orderScript>() : nullptr)
            order->activatePayBaloon();
    });
}

// Works in two calls: the first brings up the marker, the next takes it away together with txt8
// and shows txt9. The marker's own state is the only memory of which call it is.
void resumetutorial::showHintCustomer() {
    if (shown(customerMarker)) {
        engine::setShown(customerMarker, false);
        engine::setShown(txt8, false);
        engine::setShown(txt9, true);
    } else {
        engine::setShown(customerMarker, true);
    }
}

void resumetutorial::activatetxt8() {
    engine::setShown(txt6,
                     false);  // the words said while Evan walked out make way for the next step
    engine::setShown(txt8, true);
}

void resumetutorial::activatetxt10() {
    engine::setShown(txt9, false);
    engine::setShown(txt10, true);
    if (customercanvas) customercanvas->setLayer(std::string(menu::kPanelHidden));
    // With 5 s a hint, txt10 stands from 0 to 5 s, the closing words from 5 to 10 s, and then the
    // café loads unless a tap came first.
    after(kHintSeconds, [this] { closingWords(); });
}

// The closing words would sit behind Evan's profile page: the page closes first, so that they
// are read before the café loads.
void resumetutorial::closingWords() {
    engine::setShown(txt10, false);
    if (canvasEvan) canvasEvan->setLayer(std::string(menu::kPanelHidden));
    engine::setShown(txt11, true);
    // The id is kept so that a tap can cancel this timer.
    closing_ = after(kHintSeconds, [this] { leaveForCafe(); });
}

void resumetutorial::leaveNow() {
    // A tap counts only once the closing words are up, which is also when `closing_` holds their
    // timer.
    if (!shown(txt11)) return;
    stopSequence(closing_);
    leaveForCafe();
}

void resumetutorial::blockeractive() {
    engine::setShown(menuBlocker, false);
}

void resumetutorial::leaveForCafe() {
    // The closing words stay up while the café loads, so a second tap gets this far; the flag,
    // which is not reset, keeps the loading from starting twice.
    if (leaving_) return;
    leaving_ = true;
    menu::startLoadingSequence(*this, "Level1", "loadingcanvas");
}

MARUBEL_COMPONENT(resumetutorial, t.op("showHintCustomer", &resumetutorial::showHintCustomer);
                  t.op("activatetxt8", &resumetutorial::activatetxt8);
                  t.op("activatetxt10", &resumetutorial::activatetxt10);
                  t.op("blockeractive", &resumetutorial::blockeractive);
                  t.op("leaveNow", &resumetutorial::leaveNow););
