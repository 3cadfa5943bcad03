/*
 * Sets up the café floor when the component is created, then runs its frame. Creation looks up the
 * guests' pictures and each seat's objects by name, restores the seated customers, adds those who
 * came while the game was closed, and starts the arrival and customer-limit sequences. From then
 * on each frame moves the walkers and refreshes the diagnostic label. The seating and arrival code
 * reads the arrays filled here, so the lookups must come first.
 */
#include "floor/character_script.h"

#include "audio/audio_sources.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "floor/sliding_script.h"
#include "state/settings.h"

using cafe::kGuests;
using cafe::kSeats;

void CharacterScript::readFields(engine::FieldReader& f) {
    f.component("door", door_);
}

void CharacterScript::onCreate() {
    mainCamera = named("Main Camera");
    notifCanvas = named("notifCanvas");
    findPictures();
    if (engine::GameObject* label = named("debugtext")) debugtext = label->get<engine::Text>();
    // The same pace that endOfRush restores as kWalkSpeed; change both together.
    speed = speedout = 1.5f;
    // With the limit at the full roster, only seats and story gates hold arrivals back until
    // MaxiCustomer's first draw.
    maximalchar = kGuests;
    // Must precede the next two calls: it sizes the balloon and plate lists, and freeSeats needs
    // chairList.
    findSeatObjects();
    LoadChara();
    offlineArrivals();
    SaveChara();
    CharacterIn();
    MaxiCustomer();
    takeSlideSound();
    LoadSetting();
}

void CharacterScript::onUpdate() {
    walkIn();
    walkOut();
    updateDebugText();
}

// The 48 pictures named by the roster, all hidden until a customer comes.
void CharacterScript::findPictures() {
    for (int r = 0; r < kGuests; ++r) {
        const cafe::Guest& g = guest(r);
        // The order must match the Picture enum, whose values index characterGO.
        const std::array<const std::string*, kPictures> names = {&g.walkFront, &g.walkBack,
                                                                 &g.seatedFront, &g.seatedBack};
        for (int c = 0; c < kPictures; ++c) {
            engine::GameObject* o = named(*names[c]);
            characterGO[r][c] = o;
            if (o) o->setActive(false);
        }
    }
}

// Seats by name, and each seat's balloon, plate and reaction balloon, hidden.
void CharacterScript::findSeatObjects() {
    baloonList.assign(kSeats, nullptr);
    foodEatList.assign(kSeats, nullptr);
    baloonreact.assign(kSeats, nullptr);
    for (int s = 0; s < kSeats; ++s) {
        chairList[s] = cafe::kSeatTable[s].object;
        // Seats count from 0 but object names from 1: seat 0 owns "baloon1".
        const std::string number = std::to_string(s + 1);
        baloonList[s] = named("baloon" + number);
        foodEatList[s] = named("foodeat" + number);
        baloonreact[s] = named("baloonreact" + number);
        for (engine::GameObject* o : {baloonList[s], foodEatList[s], baloonreact[s]})
            if (o) o->setActive(false);
    }
}

void CharacterScript::takeSlideSound() {
    audioSource = audio::sourceAt(audio::cameraSources(*this), audio::kSlideSource);
    if (audioSource) clipSound = audioSource->clip;
}

// The values are copies, so a changed setting takes effect here only when this runs again. A lang
// of 1 selects the English reaction pictures, any other value the Indonesian ones.
void CharacterScript::LoadSetting() {
    const state::Settings settings = state::loadSettings(*this);
    sound = settings.sound;
    lang = settings.lang;
}

// The lasting progress of the eight story characters, for the developer's eyes only.
void CharacterScript::updateDebugText() {
    if (!debugtext) return;
    static constexpr std::array<const char*, kGuests - cafe::kFirstStoryGuest> kPrefixesShown = {
        "EVAN LOCK1: ",  "\nMOMO LOCK1: ",  "\nYUKO LOCK1 :", "\nUDIN LOCK1: ",
        "\nDONA LOCK1:", "\nSTEFAN LOCK1:", "\nTANIA LOCK1:", "\nALAN LOCK1:"};
    // Written every frame: built in place, without a string per piece.
    std::string& text = debugBuffer_;
    text.clear();
    for (int r = cafe::kFirstStoryGuest; r < kGuests; ++r) {
        const cafe::Guest& g = guest(r);
        // Row 4 takes prefix 0; with both flags off, satisfaction 30, level 2 and chapter 3 it
        // reads "EVAN LOCK1: locked locked 30 2 3".
        text.append(kPrefixesShown[r - cafe::kFirstStoryGuest]);
        text.append(g.unlock1 ? "unlocked1 " : "locked ")
            .append(g.unlock2 ? "unlocked2 " : "locked ");
        text.append(std::to_string(g.satisfaction)).append(" ");
        text.append(std::to_string(g.storyLevel)).append(" ").append(std::to_string(g.chapter));
    }
    if (debugtext->text != text) debugtext->text = text;
}

// Operations are registered under string names, so renaming one also means changing whoever calls
// it by that string.
MARUBEL_COMPONENT(CharacterScript, t.op("LoadChara", &CharacterScript::LoadChara);
                  t.op("SaveChara", &CharacterScript::SaveChara);
                  t.op("setUnlock1", &CharacterScript::setUnlock1);
                  t.op("setUnlock2", &CharacterScript::setUnlock2);
                  t.op("GiveFood", &CharacterScript::GiveFood);
                  t.op("activaterushhour", &CharacterScript::activaterushhour);
                  t.op("LoadSetting", &CharacterScript::LoadSetting););
