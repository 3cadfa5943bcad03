/*
 * Two separate experience bars are drawn here. FillBarExp shows the café model's experience and
 * redraws from it after each point, so its widgets are never the source of the numbers. A level-up
 * also announces the new level and refills the energy. expController counts only on its own slider
 * and touches no model.
 */
#include "economy/fill_bar_exp.h"

#include <algorithm>
#include <cmath>

#include "cafe/exp_table.h"
#include "cafe/held_count.h"
#include "cafe/model_of.h"
#include "economy/fill_bar_stamina.h"
#include "economy/number_text.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "state/phrase_book.h"
#include "state/save_store.h"
#include "state/settings.h"
#include "ui/notif_script.h"

using cafe::kMaxPlayerLevel;
using cafe::kPointsToPass;

void FillBarExp::readFields(engine::FieldReader& f) {
    f.component("slider", slider);
    f.component("lvlText", lvlText);
    f.component("expText", expText);
    f.component("displayText", displayText);
    f.component("notifCanvas", notif_);
    f.component("staminaSlider", energy_);
}

void FillBarExp::onCreate() {
    if (!slider) slider = gameObject().get<engine::Slider>();
    phrases_ = state::findPhraseBook(*this);
    show();
}

void FillBarExp::setCurrentValue(float value) {
    currentValue = value;
    // The slider gets the value as it came; only the caption below is limited.
    if (slider) slider->setValue(value);
    // The caption counts tenths of a full bar; a damaged fraction (huge, negative, not a number)
    // shows as an empty or a full one.
    const float shown = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (displayText)
        displayText->text = std::to_string(static_cast<int>(std::ceil(shown * 10))) + "/5";
}

void FillBarExp::show() {
    const cafe::PlayerExperience& exp = cafe::modelOf(*this).experience();
    setCurrentValue(exp.fill());
    if (lvlText) lvlText->text = std::to_string(exp.level());
    if (!expText) return;
    // The table is indexed from 0, so level 1 reads entry 0. The top level has no further points
    // to show and gets a phrase instead.
    if (exp.level() < kMaxPlayerLevel)
        expText->text =
            std::to_string(exp.remaining()) + "/" + std::to_string(kPointsToPass[exp.level() - 1]);
    else
        expText->text = state::word(phrases_, "player_max_level",
                                    state::loadSettings(*this, state::kQuietLoad).lang);
}

void FillBarExp::addExp() {
    // Opened before the point is added and held to the end of the method, so the point and the
    // energy refill are stored together.
    cafe::Transaction point(cafe::modelOf(*this).saves());  // a level-up refills the energy
    const bool levelUp = cafe::modelOf(*this).experience().addPoint();
    if (levelUp) announceLevelUp();
    show();
}

void FillBarExp::announceLevelUp() {
    // Read after the point was added, so the banner names the level just reached.
    const std::string level = std::to_string(cafe::modelOf(*this).experience().level());
    if (NotifScript* notif = notif_) {
        // The banner is built in both languages, with the level number appended to the content.
        auto words = [&](int language) -> ui::BannerWords {
            return {notif->phrase("player_level_title", language),
                    notif->phrase("player_level_content", language) + level};
        };
        notif->announce(words(state::kEnglish), words(state::kIndonesian), "ara_notif");
    }
    // The refill stands outside the banner's condition, so it happens even when no notification
    // canvas is set.
    if (energy_) energy_->staminareset();
}

void expController::readFields(engine::FieldReader& f) {
    f.component("slider", slider);
    f.component("text1", text1);
}

void expController::onCreate() {
    phrases_ = state::findPhraseBook(*this);
    if (!slider) slider = gameObject().get<engine::Slider>();
    // The bar starts empty each time, as no progress is stored.
    if (slider) slider->setValue(0);
}

void expController::increaseValue() {
    if (!slider) return;
    // Each call adds a tenth of the bar, and the caption reads the value back from the slider, so
    // the two agree. Without a caption the bar still moves.
    slider->setValue(slider->value() + 0.1f);
    if (!text1) return;
    const int lang = state::loadSettings(*this, state::kQuietLoad).lang;
    text1->text =
        economy::plainNumber(slider->value() * 10) + "/5 " + state::word(phrases_, "exp", lang);
}

MARUBEL_COMPONENT(FillBarExp, t.op("addExp", &FillBarExp::addExp););
MARUBEL_COMPONENT(expController, t.op("increaseValue", &expController::increaseValue););
