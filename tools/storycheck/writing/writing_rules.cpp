/*
 * Loads the rule data, then runs the checkers over all the stories and joins their findings into
 * one list. The files are first gathered by language, because repeats are looked for across all
 * the stories of one language, while pictures, spelling and register are checked file by file. The
 * pending entries are only read here; the findings come out unsorted by them.
 */
#include "writing_rules.h"

#include "cast_pictures.h"
#include "repeats.h"

namespace storycheck {

WritingRules readWritingRules(const std::string& rulesDir, const std::string& dictionary,
                              const std::string& pictureIndex) {
    WritingRules r;
    r.budgets = readBudgets(rulesDir + "/budgets.txt");
    r.callbacks = readCallbacks(rulesDir + "/callbacks.txt");
    r.pending = readPending(rulesDir + "/pending.txt");
    // A Speller can't be copied or moved, so it sits behind a pointer, which lets the rules be
    // returned by value.
    r.speller = std::make_unique<Speller>(dictionary, readWordList(rulesDir + "/words_id.txt"));
    r.pictures = readPictureIndex(pictureIndex);
    return r;
}

Findings writingFindings(const std::vector<LoadedStory>& stories, const WritingRules& rules) {
    Findings out;
    auto add = [&out](const Findings& f) { out.insert(out.end(), f.begin(), f.end()); };
    std::vector<StoryEntry> english;
    std::vector<const story::StoryFile*> en, id;
    // Each story must bring both its files, since the pointers gathered here are dereferenced
    // below.
    for (const LoadedStory& s : stories) {
        english.push_back({s.en, s.kind, s.chapters});
        en.push_back(s.en);
        id.push_back(s.id);
    }
    for (const std::vector<const story::StoryFile*>* files : {&en, &id})
        for (const story::StoryFile* f : *files) {
            add(castPictureFindings(*f, rules.pictures));
        }
    add(budgetFindings(english, rules.budgets));
    add(monologueFindings(english));
    add(repeatFindings(en, rules.callbacks));
    add(repeatFindings(id, rules.callbacks));
    for (const story::StoryFile* f : id) {
        add(spellingFindings(*f, *rules.speller));
        add(narratorFindings(*f, rules.speller->list()));
    }
    return out;
}

}  // namespace storycheck
