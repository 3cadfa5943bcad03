/*
 * Turns a character name waiting in the preferences into a chapter the player can start.
 * onCreate() either puts the icon away or books offer(), which looks the name up in the table and
 * keeps its number in `stories`. startConv() then passes "ara" and that number to the conversation
 * scene through the preferences, so it relies on offer() having found a chapter: until then
 * `stories` is 0.
 */
#include "story/catara.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "state/pref_keys.h"
#include "story/chapter_loading.h"

namespace {

constexpr double kOfferDelay = 10.0;

// Ara's chapter about each character.
constexpr std::array<std::pair<std::string_view, int>, 8> kAraChapters = {{
    {"evan", 2},
    {"momo", 3},
    {"udin", 4},
    {"yuko", 5},
    {"dona", 6},
    {"stefan", 7},
    {"tania", 8},
    {"alan", 9},
}};

const std::string kAraKey(state::prefkey::kAra);

}  // namespace

void catara::readFields(engine::FieldReader& f) {
    f.object("cat", cat);
}

void catara::onCreate() {
    mainCamera = scene().findAny("Main Camera");
    if (!services().prefs.hasKey(kAraKey)) {
        gameObject().setActive(false);
        if (cat) cat->setActive(false);
        return;
    }
    gameObject().setLayer("Default");
    if (cat) cat->setActive(false);
    after(kOfferDelay, [this] { offer(); });
}

void catara::offer() {
    a = services().prefs.getString(kAraKey);
    bool known = false;
    for (const auto& [character, chapter] : kAraChapters)
        if (character == a) {
            stories = chapter;
            known = true;
        }
    // A value that names no character has no chapter of Ara's to offer.
    if (!known) {
        log().line("No Ara chapter for \"" + a + "\"");
        return;
    }
    if (engine::GameObject* content = scene().findAny("content_cat"))
        engine::setPicture(*content, "conv");
    gameObject().setLayer("Character");
    if (cat) cat->setActive(true);
}

void catara::startConv() {
    const int lang = story::currentLanguage(*this);
    services().prefs.setString(std::string(state::prefkey::kConvoChar), "ara");
    // ConvScript takes one off this number to build the chapter's name: "evan" gives 2 here, which
    // plays "chat_ara_1_en" or "chat_ara_1_id".
    services().prefs.setInt(std::string(state::prefkey::kConvoStory), stories);
    story::startChapterLoading(*this, story::chapterScene("ara", lang));
    // While the key exists, onCreate() offers the chapter again, so it is removed only when the
    // chapter is being started.
    services().prefs.deleteKey(kAraKey);
}

MARUBEL_COMPONENT(catara, t.op("startConv", &catara::startConv););
