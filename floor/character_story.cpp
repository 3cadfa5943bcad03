// Story unlocks from service: a story character's satisfaction becomes its story level; while
// the level is ahead of the chapter counter the character shows a chapter balloon at the end of
// its visit, and tapping it opens the chapter's conversation scene.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "cafe/model_of.h"
#include "cafe/story_progress.h"
#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "floor/chapter_start_card.h"
#include "floor/character_script.h"
#include "menu/panels.h"
#include "menu/scene_loading.h"
#include "state/pref_keys.h"
#include "state/settings.h"
#include "story/chapter_loading.h"
#include "ui/notif_script.h"

using cafe::kFirstStoryGuest;
using cafe::kGuestPrefixes;

namespace {

constexpr double kChapterBalloonWait = 1.0;

// Opening these chapters opens the gate of a new character, announced with the chapter.
// The banner shows the new character's name followed by a blank.
struct NewCharacter {
    int row;      // the character showing the chapter
    int counter;  // its chapter counter at that moment
    int newRow;   // the character who may come from then on
};
constexpr std::array<NewCharacter, 4> kNewCharacters = {{
    {4, 2, 5},
    {5, 2, 7},
    {5, 4, 8},
    {7, 4, 9},
}};

// The name a banner shows for roster row `row`: the banner's word "name_<prefix>".
std::string bannerName(const NotifScript& banner, int row, int lang) {
    return banner.phrase("name_" + std::string(kGuestPrefixes[row]), lang);
}

}  // namespace

void CharacterScript::chapterCheck(int seat, int row) {
    cafe::Guest& g = guest(row);
    if (g.olderLevel) {
        // Older releases wrote "lvl0" before the first chapter.
        g.olderLevel = false;
        g.storyLevel = 1;
        g.chapter = 1;
    } else if (auto level = cafe::storyLevelFor(g.satisfaction)) {
        g.storyLevel = *level;
    }
    if (g.storyLevel > g.chapter)
        ActivatingConvButton(seat, row);
    else
        ActivatingPayButton(seat, row);
}

// The chapter balloon, with the banner announcing the chapter (and a newly met character) and
// the character's red dot in the customer panel.
void CharacterScript::ActivatingConvButton(int chairposition, int /*characterposition*/) {
    afterForSeat(chairposition, kChapterBalloonWait, [this, chairposition] {
        const int row = rowAtSeat(chairposition);
        if (row < kFirstStoryGuest) return;  // the character left in the meantime
        announceChapter(row);
        setSeatedSpeed(row, 0);
        if (engine::GameObject* plate = foodEatList[chairposition]) plate->setActive(false);
        showBaloon(chairposition, "conv");
    });
}

// The number shown is the chapter about to open, so the first one is chapter 1.
void CharacterScript::announceChapter(int row) {
    const cafe::Guest& g = guest(row);
    if (auto* banner = notifCanvas ? notifCanvas->get<NotifScript>() : nullptr) {
        auto chapter = [&](int language) -> ui::BannerWords {
            return {banner->phrase("story_title", language),
                    bannerName(*banner, row, language) + banner->phrase("story_chapter", language) +
                        std::to_string(g.chapter) + banner->phrase("story_unlocked", language)};
        };
        banner->announce(chapter(state::kEnglish), chapter(state::kIndonesian), g.walkFront);
        for (const NewCharacter& n : kNewCharacters)
            if (n.row == row && g.chapter == n.counter) {
                auto met = [&](int language) -> ui::BannerWords {
                    return {banner->phrase("character_title", language),
                            bannerName(*banner, n.newRow, language) + " "};
                };
                banner->announce(met(state::kEnglish), met(state::kIndonesian),
                                 guest(n.newRow).walkFront);
            }
    }
    engine::callOperation(mainCamera, "reddotscript.activate",
                          "dot_cust_" + std::string(kGuestPrefixes[row]));
}

// The start card asks first; nothing of the chapter counter moves until its "Read now".
void CharacterScript::offerChapter(int seat, int row) {
    for (engine::Component* c : scene().components())
        if (auto* card = dynamic_cast<ChapterStartCard*>(c)) {
            card->offer(*this, seat, row - kFirstStoryGuest, std::string(kGuestPrefixes[row]),
                        guest(row).chapter);
            return;
        }
    startChapter(seat, row);
}

// "Read now": the chapter opens as a balloon's tap would open it, in one transaction, if the
// guest at the seat still asks for it.
void CharacterScript::readChapter(int seat) {
    cafe::Transaction opening(cafe::modelOf(*this).saves());
    const int row = rowAtSeat(seat);
    if (row < kFirstStoryGuest || guest(row).asking != "conv") return;
    startChapter(seat, row);
    SaveChara();
}

// A tap on the chapter balloon: the chapter counter moves on and the chapter's conversation
// scene loads. The customer stays seated; back in the café it checks for a chapter again.
void CharacterScript::startChapter(int seat, int row) {
    // The café runs a few frames more while the chapter loads; the balloon it was opened
    // with must not open it twice.
    if (seat >= 0 && seat < cafe::kSeats) hideBaloon(seat);
    SaveChara();
    const int counter = guest(row).chapter + 1;
    guest(row).chapter = counter;
    const int language = state::loadSettings(*this, state::kQuietLoad).lang;
    cafe::modelOf(*this).saves().withPreferences();  // the chapter chosen goes with the roster
    const std::string& name = guest(row).walkFront;
    log().line("AT CHARAC" + std::to_string(language) + std::to_string(counter) + name);
    prefs().setInt(std::string(state::prefkey::kConvoStory), counter);
    prefs().setString(std::string(state::prefkey::kConvoChar), name);
    LoadYourAsyncScene(language == 1 ? "EN" : "ID", counter, name);
}

void CharacterScript::LoadYourAsyncScene(std::string language, int /*story*/,
                                         std::string walkFront) {
    story::startChapterLoading(*this, walkFront + "Conv" + language);
}
