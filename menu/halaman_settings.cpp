// The settings side of the menu controller: language buttons, the settings record, and the
// language re-applied to the café scene.
#include <array>
#include <utility>

#include "audio/fill_bar_bgm.h"
#include "audio/fill_bar_sound.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "menu/halaman_manager.h"
#include "state/curtain_translator.h"
#include "state/label_words.h"
#include "state/lang_changer.h"
#include "state/lang_changer1.h"
#include "state/save_store.h"
#include "state/settings.h"

namespace {

constexpr engine::Color kUnselected{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kSelected{1, 0, 0, 1};

// The colours tint the button's ring; a button with a child "chosen" (the filled face with a
// tick) shows it only while its language is the chosen one, so the other reads as a choice.
void paint(engine::Button* button, engine::ColorBlock& working, bool selected) {
    if (!button) return;
    working = button->colors;
    working.normal = selected ? kSelected : kUnselected;
    button->colors = working;
    for (engine::GameObject* child : button->gameObject().children())
        if (child->name() == "chosen") child->setActive(selected);
}

}  // namespace

void HalamanManager::initializeSetting() {
    paintLanguageButtons(true);
}

void HalamanManager::LoadSetting() {
    const state::Settings s = state::loadSettings(*this);
    sound = s.sound;
    bgm = s.bgm;
    selectLang(s.lang);
}

// Only the normal colour changes: red for the language chosen, gray for the other (and the
// chosen face follows it).
void HalamanManager::paintLanguageButtons(bool english) {
    paint(btnIdn, clrIdn, !english);
    paint(btnEng, clrEng, english);
    engine::ColorBlock first;
    paint(btnFirstIdn, first, !english);
    paint(btnFirstEng, first, english);
}

void HalamanManager::selectLang(int language) {
    lang = language == state::kEnglish ? state::kEnglish : state::kIndonesian;
    paintLanguageButtons(lang == state::kEnglish);
}

void HalamanManager::selectSound(int) {
    audio::playClick(scene());
}

void HalamanManager::selectBgm(int) {
    if (auto* slider = named("sliderbgm"))
        if (auto* music = slider->get<FillBarBGM>()) music->playBgm();
}

int HalamanManager::getLang() {
    LoadSetting();
    return lang;
}

void HalamanManager::SaveSetting() {
    // The steps are the sliders' own; a scene without them keeps the loaded ones.
    nrbf::MainSettingSave record{.langSetting = lang, .soundSetting = sound, .bgmSetting = bgm};
    if (FillBarSound* effects = audio::effects(scene())) record.soundSetting = effects->sound;
    if (auto* o = named("sliderbgm"))
        if (auto* music = o->get<FillBarBGM>()) record.bgmSetting = music->bgm;
    if (state::SaveStore(*this).save(record)) log().line("Setting Saved");
    // Every fixed label of the scene follows the language just saved.
    state::retranslateAll(scene());
}

// Re-applies the language to the whole café scene, without reloading it. Parts of the café
// that the scene lacks are skipped.
void HalamanManager::translator() {
    engine::callOperation(mainCamera, "KitchenScript.translateFood");
    engine::callOperation(mainCamera, "CharacterScript.LoadSetting");
    if (auto* curtain = kitchen_canvas ? kitchen_canvas->get<curtainTranslator>() : nullptr)
        curtain->translate();
    const std::array<std::pair<engine::GameObject*, const char*>, 8> pages = {{
        {canvas_evan, "CanvasEvanScript.translatechapter"},
        {canvas_momo, "CanvasMomoScript.translatechapter"},
        {canvas_yuko, "CanvasYukoScript.translatechapter"},
        {canvas_udin, "CanvasUdinScript.translatechapter"},
        {canvas_dona, "CanvasDonaScript.translatechapter"},
        {canvas_stefan, "CanvasStefanScript.translatechapter"},
        {canvas_tania, "CanvasTaniaScript.translatechapter"},
        {canvas_alan, "CanvasAlanScript.translatechapter"},
    }};
    for (const auto& [page, call] : pages)
        engine::callOperation(page, call);
    const auto& components = scene().components();
    for (engine::Component* c : components)
        if (auto* t = dynamic_cast<LangChanger1*>(c)) t->translatecharacter();
    for (engine::Component* c : components)
        if (auto* t = dynamic_cast<langChanger*>(c)) t->translate();
    state::retranslateAll(scene());
}
