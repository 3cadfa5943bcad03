/*
 * Works out which of Ara's chapters are open, read or next, from a bit mask in the preferences and
 * the guests' counters supplied by the caller.
 */
#include "story/ara_chapters.h"

#include "state/pref_keys.h"

namespace story {

namespace {

const std::string kReadKey(state::prefkey::kAraRead);

// Guards both the table index and the shift by n - 1.
bool known(int n) {
    return n >= 1 && n <= kAraChapterCount;
}

}  // namespace

int araChapterAbout(std::string_view guest) {
    for (int n = 1; n <= kAraChapterCount; ++n)
        if (kAraChapters[n - 1].guest == guest) return n;
    return 0;
}

std::string araChapterPicture(int n) {
    return known(n) ? std::string(kAraChapters[n - 1].guest) + "_ch10" : "";
}

bool araChapterRead(const engine::PreferenceStore& prefs, int n) {
    // With 5 stored (binary 101), chapter 3 gives 5 >> 2 = 1, read; chapter 2 gives 5 >> 1 = 2,
    // whose low bit is 0, unread.
    return known(n) && (prefs.getInt(kReadKey, 0) >> (n - 1) & 1) == 1;
}

void markAraChapterRead(engine::PreferenceStore& prefs, int n) {
    // The OR keeps the other chapters' bits: 5 with chapter 2 added becomes 7.
    if (known(n)) prefs.setInt(kReadKey, prefs.getInt(kReadKey, 0) | 1 << (n - 1));
}

namespace {

bool epilogueOpened(const engine::PreferenceStore& prefs, const CounterOf& counterOf, int n) {
    // Indexes without a range check, so callers must pass a known n.
    return counterOf(kAraChapters[n - 1].row) >= kEpilogueOpened ||
           prefs.getString(std::string(state::prefkey::kAra), "") == kAraChapters[n - 1].guest;
}

}  // namespace

bool araChapterOpen(const engine::PreferenceStore& prefs, const CounterOf& counterOf, int n) {
    return known(n) && (epilogueOpened(prefs, counterOf, n) || araChapterRead(prefs, n));
}

int earliestUnreadAraChapter(const engine::PreferenceStore& prefs, const CounterOf& counterOf) {
    for (int n = 1; n <= kAraChapterCount; ++n)
        if (epilogueOpened(prefs, counterOf, n) && !araChapterRead(prefs, n)) return n;
    return 0;
}

}  // namespace story
