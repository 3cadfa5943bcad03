/*
 * Works out why a food cannot be made and shows the reason on a timed notice. explain compares the
 * food with the wallet's coins and the energy units and stores the shortfall in why_, then say
 * writes the matching words. why_ outlives the call so that retranslate can rewrite a notice still
 * showing.
 */
#include "kitchen/make_refusal.h"

#include "audio/fill_bar_sound.h"
#include "cafe/model_of.h"
#include "economy/stamina_timer.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/food_availability.h"
#include "state/settings.h"

void MakeRefusal::readFields(engine::FieldReader& f) {
    f.object("notice", notice);
    f.object("hides", hides);
    engine::GameObject* label = nullptr;
    f.object("text", label);
    if (label) text = label->get<engine::Text>();
    // say writes to text without checking it, so the label must be present.
    if (!text) f.fail("text", "the object has no text label");
    f.field("energyEn", energyEn);
    f.field("energyId", energyId);
    f.field("coinsEn", coinsEn);
    f.field("coinsId", coinsId);
}

void MakeRefusal::onCreate() {
    if (notice) notice->setActive(false);
}

void MakeRefusal::explain(std::string food) {
    const cafe::FoodInfo* info = cafe::findFood(food);
    if (!info) return;
    const int coins = cafe::modelOf(*this).wallet().coins();
    engine::GameObject* caption = named("uienergytxt");
    auto* energy = caption ? caption->get<staminatimer>() : nullptr;
    const int units = energy ? energy->checkstamina() : 0;
    const kitchen::Shortfall why = kitchen::shortfallOf(*info, coins, units);
    if (why == kitchen::Shortfall::None) return;
    why_ = why;
    say();
    audio::playEffect(scene(), kSound);
    if (hides) hides->setActive(false);
    if (!notice) return;
    notice->setActive(true);
    // Without this, a second tap 2 seconds after the first would lose its notice after 1 second,
    // when the first timer ran out.
    stopSequence(hide_);
    hide_ = after(kShowSeconds, [this] { notice->setActive(false); });
}

void MakeRefusal::say() {
    const bool english = state::loadSettings(*this, state::kQuietLoad).lang == state::kEnglish;
    if (why_ == kitchen::Shortfall::Energy)
        text->text = english ? energyEn : energyId;
    else
        text->text = english ? coinsEn : coinsId;
}

void MakeRefusal::retranslate() {
    // why_ keeps its value after the notice hides, hence the activeSelf test.
    if (notice && notice->activeSelf() && why_ != kitchen::Shortfall::None) say();
}

MARUBEL_COMPONENT(MakeRefusal, t.op("explain", &MakeRefusal::explain););
