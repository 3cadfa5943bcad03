/*
 * Handles the buttons of the menu and the café: starting the game, opening and closing the option
 * and information panels, and changing scenes. Creation loads the settings and then starts the
 * music. Panels open and close by moving between named layers through showPanel and hidePanel. The
 * methods ending in 1 also put away the café's other panels, and param carries the new-player
 * state from the first press on the start button to the choice of what is loaded.
 */
#include "menu/halaman_manager.h"

#include <build_settings.h>

#include "audio/fill_bar_bgm.h"
#include "audio/fill_bar_sound.h"
#include "engine/fields.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "menu/panels.h"
#include "menu/scene_loading.h"
#include "state/save_store.h"

// The language buttons of the options (and, in the menu, of the first-language panel); the café's
// panels, which the language follows when the options close, which the menu has none of.
void HalamanManager::readFields(engine::FieldReader& f) {
    f.component("btnIdn", btnIdn);
    f.component("btnEng", btnEng);
    f.component("btnFirstIdn", btnFirstIdn);
    f.component("btnFirstEng", btnFirstEng);
    f.object("kitchen_canvas", kitchen_canvas);
    f.object("canvas_evan", canvas_evan);
    f.object("canvas_momo", canvas_momo);
    f.object("canvas_yuko", canvas_yuko);
    f.object("canvas_udin", canvas_udin);
    f.object("canvas_dona", canvas_dona);
    f.object("canvas_stefan", canvas_stefan);
    f.object("canvas_tania", canvas_tania);
    f.object("canvas_alan", canvas_alan);
    f.object("frontshop", frontshop);
}

void HalamanManager::onCreate() {
    initializeSetting();
    LoadSetting();
    // Kept after LoadSetting so that the music does not start before the saved settings have been
    // read.
    startMusic();
    mainCamera = named("Main Camera");
}

void HalamanManager::startMusic() {
    // A scene without the slider, or a slider without the music component, simply starts no music
    // from here.
    if (auto* slider = named("sliderbgm"))
        if (auto* music = slider->get<FillBarBGM>()) music->playBgm();
}

void HalamanManager::playSound() {
    audio::playClick(scene());
}

void HalamanManager::showPanel(const char* name) {
    menu::setPanelLayer(scene(), name, menu::kPanelShown);
}

void HalamanManager::hidePanel(const char* name) {
    menu::setPanelLayer(scene(), name, menu::kPanelHidden);
}

void HalamanManager::CekMulaiPermainan() {
    // A character save marks a returning player, who goes straight in. Without one, the first
    // press shows the language panel and sets param to 1, so a second press passes this test and
    // starts the game.
    const bool returning = state::SaveStore(*this).exists<nrbf::SaveChara>();
    if (returning || param == 1) {
        MulaiPermainan();
        return;
    }
    // A new player's first press: the language comes first, over everything, on a clean store.
    playSound();
    menu::setPanelLayer(scene(), "FirstLang", menu::kPanelOverAll);
    // Reached only when there is no character save and param is not yet 1; run for a returning
    // player, it would wipe their preferences.
    prefs().deleteAll();
    param = 1;
}

void HalamanManager::MulaiPermainan() {
    playSound();
    // The first-language panel lies over every layer; it steps back so that the loading
    // picture is what the player sees.
    hidePanel("FirstLang");
    // param is 1 only after the first-language step, so a new player gets "araIntroduced" and a
    // returning one "Level1".
    menu::startLoadingSequence(*this, param == 1 ? "araIntroduced" : "Level1");
}

void HalamanManager::Option() {
    showPanel("Options");
    playSound();
}

void HalamanManager::CloseOption() {
    hidePanel("Options");
    playSound();
    // The choices are written to the save when the panel closes, so each way of closing the
    // options has to call SaveSetting itself.
    SaveSetting();
}

void HalamanManager::Option1() {
    showPanel("Options");
    hidePanel("customercanvas");
    hidePanel("upgradecanvas");
    hidePanel("kitchencanvas");
    playSound();
    if (frontshop) {
        // The shop has a drawing order as well as a layer, and both are reset, as
        // UpgradeScript::CallCanvasUpgrade also does.
        frontshop->setLayer(std::string(menu::kPanelHidden));
        frontshop->setOrder(0);
    }
    hidePanel("shopitemcanvas");
}

void HalamanManager::CloseOption1() {
    playSound();
    SaveSetting();
    log().line("CLOSE OPTION 1");
    hidePanel("Options");
    // The step CloseOption lacks: the café's panels are already built when the language changes,
    // so they are brought into line here, after the settings are saved.
    translator();
}

void HalamanManager::About() {
    showPanel("canvas_about");
    playSound();
}

void HalamanManager::CloseAbout() {
    hidePanel("canvas_about");
    playSound();
}

void HalamanManager::ComingSoon() {
    showPanel("comingsoon");
    playSound();
}

void HalamanManager::CloseComingSoon() {
    hidePanel("comingsoon");
    playSound();
}

void HalamanManager::ComingSoon1() {
    // Unlike Option1, this leaves the shop and its item page as they are.
    showPanel("comingsoon");
    hidePanel("customercanvas");
    hidePanel("upgradecanvas");
    hidePanel("kitchencanvas");
    playSound();
}

void HalamanManager::privacypolicy() {
    services().browser.open(build_settings::kPrivacyPolicyUrl);
}

void HalamanManager::KembaliKeMenu() {
    game().loadScene("Menu");
    playSound();
}

void HalamanManager::KeChat() {
    game().loadScene("SceneConversation1");
    playSound();
}

// The strings are the names by which operations are called, so a renamed method should keep its
// string or its callers must change too.
MARUBEL_COMPONENT(
    HalamanManager, t.op("CekMulaiPermainan", &HalamanManager::CekMulaiPermainan);
    t.op("MulaiPermainan", &HalamanManager::MulaiPermainan);
    t.op("Option", &HalamanManager::Option); t.op("CloseOption", &HalamanManager::CloseOption);
    t.op("Option1", &HalamanManager::Option1); t.op("CloseOption1", &HalamanManager::CloseOption1);
    t.op("About", &HalamanManager::About); t.op("CloseAbout", &HalamanManager::CloseAbout);
    t.op("ComingSoon", &HalamanManager::ComingSoon);
    t.op("CloseComingSoon", &HalamanManager::CloseComingSoon);
    t.op("ComingSoon1", &HalamanManager::ComingSoon1);
    t.op("privacypolicy", &HalamanManager::privacypolicy);
    t.op("KembaliKeMenu", &HalamanManager::KembaliKeMenu); t.op("KeChat", &HalamanManager::KeChat);
    t.op("initializeSetting", &HalamanManager::initializeSetting);
    t.op("LoadSetting", &HalamanManager::LoadSetting);
    t.op("selectLang", &HalamanManager::selectLang);
    t.op("selectSound", &HalamanManager::selectSound);
    t.op("selectBgm", &HalamanManager::selectBgm); t.op("getLang", &HalamanManager::getLang);
    t.op("SaveSetting", &HalamanManager::SaveSetting););
