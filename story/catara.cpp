/*
 * Decides at creation whether one of Ara's chapters is waiting. If none is, the object and its
 * icon are switched off and no timer starts; otherwise offer shows the icon after the delay and
 * sets the number that startConv hands to the conversation scene through the preferences.
 */
#include "story/catara.h"

#include <string_view>

#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "state/pref_keys.h"
#include "story/ara_chapters.h"
#include "story/chapter_loading.h"

namespace {

constexpr double kOfferDelay = 10.0;

const std::string kAraKey(state::prefkey::kAra);

}  // namespace

void catara::readFields(engine::FieldReader& f) {
    f.object("cat", cat);
}

int catara::waitingChapter() const {
    const cafe::Roster& roster = cafe::modelOf(*this).roster();
    // The callback supplies each guest's chapter counter by roster row, so the choice follows the
    // café's current state as well as the preferences.
    return story::earliestUnreadAraChapter(services().prefs,
                                           [&roster](int row) { return roster[row].chapter; });
}

void catara::onCreate() {
    mainCamera = named("Main Camera");
    if (!waitingChapter()) {
        if (services().prefs.hasKey(kAraKey))
            log().line("No Ara chapter for \"" + services().prefs.getString(kAraKey) + "\"");
        gameObject().setActive(false);
        if (cat) cat->setActive(false);
        return;
    }
    gameObject().setLayer("Default");
    if (cat) cat->setActive(false);
    after(kOfferDelay, [this] { offer(); });
}

void catara::offer() {
    a = services().prefs.getString(kAraKey, "");
    // Asked again because the answer may have changed during the delay; with nothing waiting the
    // icon stays hidden.
    const int chapter = waitingChapter();
    if (!chapter) return;
    // The stored number is one above the chapter: chapter 3 is saved as 4, and ConvScript takes
    // the one off again.
    stories = chapter + 1;
    if (engine::GameObject* content = named("content_cat")) engine::setPicture(*content, "conv");
    gameObject().setLayer("Character");
    if (cat) cat->setActive(true);
}

void catara::startConv() {
    const int lang = story::currentLanguage(*this);
    services().prefs.setString(std::string(state::prefkey::kConvoChar), "ara");
    services().prefs.setInt(std::string(state::prefkey::kConvoStory), stories);
    story::startChapterLoading(*this, story::chapterScene("ara", lang));
    services().prefs.deleteKey(kAraKey);
}

MARUBEL_COMPONENT(catara, t.op("startConv", &catara::startConv););
