/*
 * Runs the kitchen panel: it finds the scene objects at creation, translates the food list,
 * switches filters and keeps unlocked foods ahead of locked ones. Opening and closing work by
 * layer and order, not by deactivating the panel. A filter deactivates the entries it hides, so
 * onUpdate runs their availability checks for them. ObjFoodName holds entries by catalogue index,
 * while checkallorder works on the children of thepanel by position, so reordering the list leaves
 * the index array valid. Settings are loaded again before food names are read.
 */
#include "kitchen/kitchen_script.h"

#include "audio/fill_bar_sound.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/food_availability.h"
#include "kitchen/kitchen_words.h"
#include "state/phrase_book.h"
#include "state/settings.h"

namespace {

constexpr const char* kKitchenPanel = "kitchencanvas";
constexpr const char* kAllFilter = "kitchenall_a";
constexpr float kFilterJump = -1000;  // back towards the start of the list
constexpr double kReorderDelay = 0.5;
constexpr size_t kMakeButton = 2, kNameLabel = 3, kLockCover = 10;

// With orderZero false the panel keeps its own sorting order and only its layer changes.
void sendBehind(engine::GameObject* panel, bool orderZero) {
    if (!panel) return;
    panel->setLayer("Default");
    if (orderZero) panel->setOrder(0);
}

// An entry is locked while its child 10 is active; one without that child counts as unlocked.
bool isLocked(const engine::GameObject& entry) {
    const engine::GameObject* cover = entry.child(kLockCover);
    return cover && cover->activeSelf();
}

}  // namespace

void KitchenScript::onCreate() {
    phrases_ = state::findPhraseBook(*this);
    if (engine::GameObject* camera = named("Main Camera"))
        audioSources = camera->getAll<engine::AudioSource>();
    thepanel = named("FoodPanel");
    canvasnotif = named("notifCanvas");
    for (size_t i = 0; i < kitchen::kFilterButtons.size(); ++i)
        ObjectsFilter[i] = named(kitchen::kFilterButtons[i]);
    // Calls applyFilter rather than selectedFilter, which would play the click sound at creation.
    // The filter buttons must be found first, because applyFilter sets their pictures.
    applyFilter(kAllFilter);
    findCounter();
    LoadFoodExp();
    LoadSetting();
    translateFood();
    sendBehind(named(kKitchenPanel), true);
    counter().setUsableSlots(checkActiveTable());
    counter().watch([this] { showCounter(); });
    // The watcher draws later changes; this call draws the counter as it stands now.
    showCounter();
    // checkallorder reads the lock covers, so it sees them as they are half a second after
    // creation.
    after(kReorderDelay, [this] { checkallorder(); });
}

// A filter hides the entries of the other categories, and hidden objects get no frame; their
// foods must still become available (cover, banner, red dot) the moment their condition holds.
void KitchenScript::onUpdate() {
    counter().setUsableSlots(checkActiveTable());
    for (engine::GameObject* entry : ObjFoodName) {
        // Active entries are skipped, and so is an entry whose parent is itself hidden.
        if (!entry || entry->activeSelf() || !entry->parent() ||
            !entry->parent()->activeInHierarchy())
            continue;
        if (auto* food = entry->get<kitchen::FoodAvailability>()) food->check();
    }
}

void KitchenScript::LoadSetting() {
    const state::Settings s = state::loadSettings(*this);
    lang = s.lang;
    sound = s.sound;
}

kitchen::LevelWords KitchenScript::levelWords() const {
    return {state::word(phrases_, "food_level", lang),
            state::word(phrases_, "food_next_level", lang),
            state::word(phrases_, "food_max_level", lang)};
}

std::string KitchenScript::getnameoffood(int item) {
    LoadSetting();
    // An index outside 0 to kFoodCount - 1 gives an empty name instead of reading past the
    // catalogue.
    if (item < 0 || item >= cafe::kFoodCount) return "";
    return state::foodName(phrases_, cafe::kFoods[item].id, lang);
}

void KitchenScript::translateFood() {
    LoadSetting();
    for (int i = 0; i < cafe::kFoodCount; ++i) {
        if (!ObjFoodName[i]) continue;
        engine::GameObject* label = ObjFoodName[i]->child(kNameLabel);
        engine::Text* text = label ? label->get<engine::Text>() : nullptr;
        if (text) text->text = state::foodName(phrases_, cafe::kFoods[i].id, lang);
        writeLevelLabels(i);  // their words follow the language too
    }
    kitchen::translatePanelWords(scene(), {named(kKitchenPanel), named("unlockCanvas")});
}

void KitchenScript::playSound() {
    audio::playClick(scene());
}

void KitchenScript::EnterKtichen() {
    playSound();
    if (engine::GameObject* kitchen = named(kKitchenPanel)) {
        // Works as a toggle: a panel on "Default" comes forward to "Convo", and a second press
        // sends it back.
        kitchen->setLayer(kitchen->effectiveLayer() == "Default" ? "Convo" : "Default");
        kitchen->setOrder(0);
    }
    for (const char* name : {"upgradecanvas", "customercanvas", "frontshop"})
        sendBehind(named(name), true);
    for (const char* name : {"Options", "shopitemcanvas"})
        sendBehind(named(name), false);
    checkallorder();
}

void KitchenScript::ExitKitchen() {
    playSound();
    sendBehind(named(kKitchenPanel), true);
}

void KitchenScript::selectedFilter(std::string filter) {
    playSound();
    applyFilter(filter);
}

void KitchenScript::applyFilter(const std::string& filter) {
    for (size_t i = 0; i < ObjectsFilter.size(); ++i)
        if (ObjectsFilter[i])
            engine::setPicture(*ObjectsFilter[i],
                               kitchen::kFilterButtons[i] == filter ? "slctd" : "notslctdl");
    for (int i = 0; i < cafe::kFoodCount; ++i)
        if (ObjFoodName[i]) ObjFoodName[i]->setActive(kitchen::filterShows(filter, i));
    if (thepanel) {
        engine::Vec3 p = thepanel->localPosition();
        // A list scrolled to 300 goes to -700, which KitchenListScroll::clamp then raises to 0,
        // the first row.
        p.y += kFilterJump;
        thepanel->setLocalPosition(p);
    }
}

// Unlocked entries move before the first locked one; those already in front keep their order,
// those moved up end in the reverse of the order they were met. With nothing locked the list
// stays as it is (moving every entry to the front would turn it round at every opening).
void KitchenScript::checkallorder() {
    if (!thepanel) return;
    const int count = static_cast<int>(thepanel->childCount());
    int k = 0;
    while (k < count && !isLocked(*thepanel->child(k)))
        ++k;
    // Each unlocked entry goes to index k and pushes those between k and p one place down, so
    // entries after p keep their index and the scan misses none. With L locked at 0 and A and B
    // unlocked at 1 and 2, k is 0: moving A gives A, L, B, then moving B gives B, A, L.
    for (int p = k; p < count; ++p) {
        engine::GameObject* entry = thepanel->child(p);
        if (!isLocked(*entry)) entry->setSiblingIndex(k);
    }
}

void KitchenScript::enableMakeButton() {
    for (engine::GameObject* entry : ObjFoodName)
        if (entry)
            if (engine::GameObject* button = entry->child(kMakeButton)) button->setActive(true);
}

MARUBEL_COMPONENT(KitchenScript, t.op("EnterKtichen", &KitchenScript::EnterKtichen);
                  t.op("ExitKitchen", &KitchenScript::ExitKitchen);
                  t.op("selectedFilter", &KitchenScript::selectedFilter);
                  t.op("checkallorder", &KitchenScript::checkallorder);
                  t.op("enableMakeButton", &KitchenScript::enableMakeButton);
                  t.op("disableMakeButton", &KitchenScript::disableMakeButton);
                  t.op("playSound", &KitchenScript::playSound);
                  t.op("translateFood", &KitchenScript::translateFood);
                  t.op("receiveOrder", &KitchenScript::receiveOrder);
                  t.op("updateFoodExp", &KitchenScript::updateFoodExp););
