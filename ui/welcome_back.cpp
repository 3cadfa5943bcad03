/*
 * Decides at creation whether the card opens, and copies the time away and the café's sums into
 * its own fields. translate then builds the lines from those fields, so a later change of language
 * can word the card again without the report. It also shows or hides the rows and ends in fitCard,
 * which sizes the card to the rows left.
 */
#include "ui/welcome_back.h"

#include <cmath>

#include "cafe/away_report.h"
#include "economy/time_away.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/settings.h"

namespace ui {
namespace {

// The words the card needs, each in both languages; the scene gives them as [key, English,
// Indonesian] rows.
constexpr const char* kKeys[] = {"title",      "away",   "minutes",    "hours",       "hours_even",
                                 "day",        "days",   "guests_one", "guests_many", "foods_one",
                                 "foods_many", "energy", "quiet",      "tap"};

// Puts the number in place of every occurrence of the slot. The loop ends because a written number
// never contains a slot such as "{n}"; an empty slot would be found forever.
std::string fill(std::string text, const std::string& slot, long value) {
    for (size_t at; (at = text.find(slot)) != std::string::npos;)
        text.replace(at, slot.size(), std::to_string(value));
    return text;
}

}  // namespace

void WelcomeBack::readFields(engine::FieldReader& f) {
    f.object("card", card_);
    f.field("heightWithoutRows", heightWithoutRows_);
    f.field("heightPerRow", heightPerRow_);
    f.component("title", title_);
    f.component("awayLine", awayLine_);
    f.component("tapHint", tapHint_);
    auto row = [&f](const char* rowKey, const char* textKey, Row& r) {
        f.object(rowKey, r.row);
        f.component(textKey, r.text);
    };
    row("guestsRow", "guestsText", guests_);
    row("foodsRow", "foodsText", foods_);
    row("energyRow", "energyText", energy_);
    row("quietRow", "quietText", quiet_);
    f.component("sound", sound_);
    std::vector<std::vector<std::string>> table;
    f.field("words", table);
    for (const auto& entry : table) {
        if (entry.size() != 3)
            f.fail("words", "each row needs a key, the English and the Indonesian");
        words_[entry[0]] = {entry[1], entry[2]};
    }
    // word looks its keys up with at, which throws on a missing one, so a gap in the scene's table
    // is reported here, while reading, rather than when a line is first needed.
    for (const char* key : kKeys)
        if (!words_.count(key)) f.fail("words", std::string("lacks \"") + key + "\"");
}

void WelcomeBack::onCreate() {
    const auto away = economy::secondsAway(*this);
    // An unknown time away hides the card just as a short one does; exactly 600 seconds opens it.
    if (!away || *away < kAtLeastSeconds) {
        gameObject().setActive(false);
        return;
    }
    // The catch-ups of the café ran at their creation, before this one (the card comes last in
    // the scene): their sums are complete.
    const auto& report = scene().shared<cafe::AwayReport>();
    seconds_ = *away;
    guestsSeated_ = report.guestsSeated;
    foodsFinished_ = report.foodsFinished;
    portions_ = report.portions;
    energyRefilled_ = report.energyRefilled;
    // Needs the fields above filled, since the wording and the choice of rows come from them.
    translate();
    gameObject().setActive(true);
    if (sound_) {
        sound_->setVolume(
            state::volumeForStep(state::loadSettings(*this, state::kQuietLoad).sound));
        sound_->playOneShot(sound_->clip);
    }
}

std::string WelcomeBack::word(const std::string& key, bool english) const {
    const auto& both = words_.at(key);
    return english ? both.first : both.second;
}

// Rounds to whole minutes first and picks the unit from that: 3570 seconds give 60 minutes, worded
// as 1 even hour, and 5400 give 1 hour and 30 minutes. From 1440 minutes on only whole days are
// told, so 2879 minutes still read as one day.
std::string WelcomeBack::awayFor(bool english) const {
    const long minutes = std::lround(seconds_ / 60);
    if (minutes < 60) return fill(word("minutes", english), "{m}", minutes);
    const long days = minutes / (24 * 60);
    if (days >= 1)
        return days == 1 ? word("day", english) : fill(word("days", english), "{d}", days);
    if (minutes % 60 == 0) return fill(word("hours_even", english), "{h}", minutes / 60);
    return fill(fill(word("hours", english), "{h}", minutes / 60), "{m}", minutes % 60);
}

void WelcomeBack::translate() {
    const bool english = state::loadSettings(*this, state::kQuietLoad).lang == state::kEnglish;
    if (title_) title_->text = word("title", english);
    if (tapHint_) tapHint_->text = word("tap", english);
    if (awayLine_) {
        std::string line = word("away", english);
        const std::string slot = "{time}";
        // Only the first "{time}" is filled; a line without one is shown as it is.
        if (const size_t at = line.find(slot); at != std::string::npos)
            line.replace(at, slot.size(), awayFor(english));
        awayLine_->text = line;
    }
    auto say = [](Row& r, bool shown, const std::string& text) {
        if (r.row) r.row->setActive(shown);
        if (r.text) r.text->text = text;
    };
    say(guests_, guestsSeated_ > 0,
        fill(word(guestsSeated_ == 1 ? "guests_one" : "guests_many", english), "{n}",
             guestsSeated_));
    say(foods_, foodsFinished_ > 0,
        fill(fill(word(foodsFinished_ == 1 ? "foods_one" : "foods_many", english), "{n}",
                  foodsFinished_),
             "{p}", portions_));
    say(energy_, energyRefilled_ > 0, fill(word("energy", english), "{n}", energyRefilled_));
    say(quiet_, guestsSeated_ == 0 && foodsFinished_ == 0 && energyRefilled_ == 0,
        word("quiet", english));
    // Counted from the row objects after say has set them, so a row the scene lacks adds no
    // height.
    int rows = 0;
    for (const Row* r : {&guests_, &foods_, &energy_, &quiet_})
        rows += r->row && r->row->activeSelf();
    fitCard(rows);
}

// The card as tall as its rows need, around the same middle, so no empty band stays under them.
void WelcomeBack::fitCard(int rows) {
    engine::RectTransform* r = card_ ? card_->rect() : nullptr;
    if (!r) return;
    // Taking the middle from the present offsets lets the card be fitted again after each wording
    // without drifting. With offsets of -100 and 300, a height of 200 without rows, 60 per row and
    // 2 rows, the middle is 100 and the height 320, giving -60 and 260.
    const float middle = (r->offsetMin.y + r->offsetMax.y) / 2;
    const float height = heightWithoutRows_ + heightPerRow_ * static_cast<float>(rows);
    r->offsetMin.y = middle - height / 2;
    r->offsetMax.y = middle + height / 2;
}

void WelcomeBack::closeCard() {
    gameObject().setActive(false);
}

MARUBEL_COMPONENT(WelcomeBack, t.op("translate", &WelcomeBack::translate);
                  t.op("closeCard", &WelcomeBack::closeCard););

}  // namespace ui
