/*
 * Opens and closes the customer panel and fills it from the saved roster. The toggle in activate
 * is shared: detailed and disableView change a detail view's layer first, then call it so that the
 * panel and the view swap places. Each toggle ends in LoadChara, which copies satisfaction and
 * chapter numbers into the fields, moves the sliders and hides the lock marks already earned. The
 * early chapter buttons run LoadChara too, then go by the lock mark in the scene.
 */
#include "floor/customer_navigator.h"

#include "audio/fill_bar_sound.h"
#include "cafe/model_of.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "menu/panels.h"
#include "state/lang_label.h"
#include "state/settings.h"

namespace {

constexpr float kBarPerPoint = 0.03125f;  // 32 points, the last story level, fill a bar
constexpr int kEarlyEntries = 3;
constexpr const char* kPanel = "customercanvas";
constexpr const char* kPrototypeChat = "SceneConversation1";

}  // namespace

void CustomerNavigator::onCreate() {
    LoadSetting();
    if (engine::GameObject* camera = named("Main Camera"))
        if (auto* first = camera->get<engine::AudioSource>()) {
            source = first;
            clipSound = first->clip;
        }
}

void CustomerNavigator::LoadSetting() {
    sound = state::loadSettings(*this, {.shown = state::SettingShown::Sound}).sound;
}

void CustomerNavigator::playSound() {
    audio::playClick(scene());
}

// The panel's current layer decides the direction, so no separate open flag has to be kept in
// step. A missing panel counts as closing.
void CustomerNavigator::activate() {
    playSound();
    engine::GameObject* panel = named(kPanel);
    const bool opening = panel && panel->layer() == menu::kPanelHidden;
    if (opening) LangLabel::translateAll(*this, *panel);
    menu::setPanelLayer(scene(), kPanel, opening ? menu::kPanelShown : menu::kPanelHidden);
    // These are hidden when the customer panel closes as well as when it opens.
    for (const char* other :
         {"kitchencanvas", "upgradecanvas", "frontshop", "Options", "shopitemcanvas"})
        menu::setPanelLayer(scene(), other, menu::kPanelHidden);
    if (engine::GameObject* shop = named("frontshop")) shop->setOrder(0);
    LoadChara();
}

void CustomerNavigator::detailed(std::string view) {
    engine::GameObject* panel = named(kPanel);
    if (!panel || panel->layer() != menu::kPanelShown) return;
    playSound();
    menu::setPanelLayer(scene(), view, menu::kPanelShown);
    // The check above made sure the panel is shown, so this toggle closes it and leaves the detail
    // view in its place.
    activate();
}

// The way back from detailed: with the panel hidden behind the view, the toggle opens it again.
// Called while the panel is shown, it would close it instead.
void CustomerNavigator::disableView(std::string view) {
    playSound();
    menu::setPanelLayer(scene(), view, menu::kPanelHidden);
    activate();
}

// A tag that matches no name falls through to expalan, so another story character needs its own
// line here or it would share that bar.
float& CustomerNavigator::barOf(const std::string& tag) {
    if (tag == "evan") return expevan;
    if (tag == "momo") return expmomo;
    if (tag == "yuko") return expyuko;
    if (tag == "udin") return expudin;
    if (tag == "dona") return expdona;
    if (tag == "stefan") return expstefan;
    if (tag == "tania") return exptania;
    return expalan;
}

// Without a saved roster the fields, sliders and lock marks stay as they were.
void CustomerNavigator::LoadChara() {
    const cafe::Roster& roster = cafe::modelOf(*this).roster();
    if (!roster.saved()) {
        log().line("No Chara Data");
        return;
    }
    for (int row = cafe::kFirstStoryGuest; row < cafe::kGuests; ++row) {
        const std::string tag(cafe::kGuestPrefixes[row]);
        // For example, 16 points give 16 * 0.03125 = 0.5, half a bar.
        barOf(tag) = static_cast<float>(roster[row].satisfaction) * kBarPerPoint;
        if (tag == "evan") storyevan = roster[row].chapter;
        if (tag == "momo") storymomo = roster[row].chapter;
    }
    showBars();
    openEarlyEntries("evan", storyevan);
    openEarlyEntries("momo", storymomo);
    log().line("Chara Loaded " + std::to_string(sound));
}

void CustomerNavigator::showBars() {
    for (int row = cafe::kFirstStoryGuest; row < cafe::kGuests; ++row) {
        const std::string tag(cafe::kGuestPrefixes[row]);
        for (const std::string& name : {"slider_" + tag, tag + "_slider_2"}) {
            engine::GameObject* o = named(name);
            if (auto* slider = o ? o->get<engine::Slider>() : nullptr) slider->setValue(barOf(tag));
        }
    }
}

engine::GameObject* CustomerNavigator::earlyLock(const char* tag, int k) {
    engine::GameObject* entry = named(std::string(tag) + "_satisfaction_" + std::to_string(k));
    return entry ? entry->child(1) : nullptr;
}

// Entry k opens once the counter is above k; marks are only ever hidden here.
void CustomerNavigator::openEarlyEntries(const char* tag, int counter) {
    // A counter of 3 hides the marks of entries 1 and 2; entry 3 needs a counter of 4.
    for (int k = 1; k <= kEarlyEntries; ++k)
        if (counter > k)
            if (engine::GameObject* lock = earlyLock(tag, k)) lock->setActive(false);
}

// LoadChara comes first so that the mark reflects the last save. An entry without a mark counts as
// open.
void CustomerNavigator::startEarly(const char* tag, int k) {
    LoadChara();
    engine::GameObject* lock = earlyLock(tag, k);
    if (!lock || !lock->activeSelf()) game().loadScene(kPrototypeChat);
}

// Same rule as startEarly with k = 1, with the outcome written to the log.
void CustomerNavigator::startmomo1() {
    LoadChara();
    log().line("STARTMOMO1");
    engine::GameObject* lock = earlyLock("momo", 1);
    log().line(std::string("STARTMOMO1 FAILED ") + (lock && lock->activeSelf() ? "True" : "False"));
    if (lock && lock->activeSelf()) return;
    log().line("STARTMOMO1 SUCCEEDED");
    game().loadScene(kPrototypeChat);
}

MARUBEL_COMPONENT(CustomerNavigator, t.op("activate", &CustomerNavigator::activate);
                  t.op("detailed", &CustomerNavigator::detailed);
                  t.op("disableView", &CustomerNavigator::disableView);
                  t.op("LoadChara", &CustomerNavigator::LoadChara);
                  t.op("startevan1", &CustomerNavigator::startevan1);
                  t.op("startevan2", &CustomerNavigator::startevan2);
                  t.op("startevan3", &CustomerNavigator::startevan3);
                  t.op("startmomo1", &CustomerNavigator::startmomo1);
                  t.op("startmomo2", &CustomerNavigator::startmomo2);
                  t.op("startmomo3", &CustomerNavigator::startmomo3);
                  t.op("playSound", &CustomerNavigator::playSound););
