/*
 * Keeps the chapter entries of a story page: finds them by name, writes their titles, hides the
 * locks of those that have opened and starts a chapter on a tap. The slots of unlockable, filled
 * once in onCreate, tie it together, since slot k goes with title k and with entryOpen(k). In an
 * entry, child 0 holds the title and child 1 the lock.
 */
#include "story/story_page.h"

#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "state/lang_label.h"
#include "state/pref_keys.h"
#include "state/settings.h"
#include "story/chapter_loading.h"

void StoryPage::readFields(engine::FieldReader& f) {
    f.field("titlesEnglish", titlesEnglish);
    f.field("titlesIndonesian", titlesIndonesian);
    const std::string count = "needs " + std::to_string(chapters_) + " titles";
    if (titlesEnglish.size() != static_cast<size_t>(chapters_)) f.fail("titlesEnglish", count);
    if (titlesIndonesian.size() != static_cast<size_t>(chapters_))
        f.fail("titlesIndonesian", count);
}

void StoryPage::onCreate() {
    mainCamera = named("Main Camera");
    initializegameobject();
    translatechapter();
}

void StoryPage::initializegameobject() {
    unlockable.clear();
    // An entry that is not found keeps its slot as null, so later entries do not shift onto the
    // wrong title or counter.
    for (int n = 1; n <= chapters_; ++n)
        unlockable.push_back(
            named(std::string(character_.prefix) + "_satisfaction_" + std::to_string(n)));
}

void StoryPage::translatechapter() {
    log().line("TRANSLATE CHAPTER");
    // titles[k] is not checked here; it relies on readFields demanding chapters_ titles, the
    // number of slots in unlockable.
    const auto& titles = language() == state::kEnglish ? titlesEnglish : titlesIndonesian;
    for (size_t k = 0; k < unlockable.size(); ++k) {
        engine::GameObject* title = unlockable[k] ? unlockable[k]->child(0) : nullptr;
        if (auto* label = title ? title->get<engine::Text>() : nullptr) label->text = titles[k];
    }
    // The page's other words (the description, the headings) follow the same language.
    LangLabel::translateAll(*this, gameObject());
}

int StoryPage::language() const {
    return state::loadSettings(*this, state::kQuietLoad).lang;
}

int StoryPage::counterOf(int row) const {
    // The row is used unchecked, so a page whose row is -1 must override entryOpen instead of
    // coming here.
    return cafe::modelOf(*this).roster()[row].chapter;
}

// Entry k (0-based) opens at counter k + 2: counter 2 opens the first chapter, 11 the epilogue.
bool StoryPage::entryOpen(int entry) const {
    return counterOf(character_.row) >= entry + 2;
}

engine::GameObject* StoryPage::lockOf(engine::GameObject* entry) {
    return entry ? entry->child(1) : nullptr;
}

void StoryPage::onUpdate() {
    for (size_t k = 0; k < unlockable.size(); ++k)
        if (engine::GameObject* lock = lockOf(unlockable[k]); lock && lock->activeSelf())
            if (entryOpen(static_cast<int>(k))) lock->setActive(false);
}

void StoryPage::AccessStory(int story) {
    // A number outside the ten entries is a binding mistake; it opens nothing.
    const int entry = story - 2;
    // Entry 1 arrives as story 2 and gives slot 0. A missing entry or lock also gives null and
    // counts as locked.
    engine::GameObject* lock = entry >= 0 && entry < static_cast<int>(unlockable.size())
                                   ? lockOf(unlockable[entry])
                                   : nullptr;
    if (!lock || lock->activeSelf()) {
        log().line("LOCKED");
        return;
    }
    const int lang = story::currentLanguage(*this);
    services().prefs.setString(std::string(state::prefkey::kConvoChar), character_.key);
    // Stored as entry number plus one, so entry 3 is kept as 4; the story expander's chosenBy
    // takes the one off again.
    services().prefs.setInt(std::string(state::prefkey::kConvoStory), story);
    story::startChapterLoading(*this, story::chapterScene(character_.key, lang));
}
