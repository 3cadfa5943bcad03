// Ara's eight chapters, one about each guest, in the order she tells them: her chapter n (1 to
// 8, played with the chapter number n + 1) is about the n-th guest of `kAraChapters`; it opens
// once that guest's epilogue has been opened and earns that guest's end-of-story picture. Which
// of them have been opened is kept in the preference key "araRead" (one bit each), written when
// a chapter opens, however it was started. The preference key "ara", which the epilogue of a
// guest writes, counts as that guest's epilogue opened too.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/services.h"

namespace story {

struct AraChapter {
    std::string_view guest;  // the guest's tag, "evan"
    int row;                 // the guest's roster row
};
inline constexpr std::array<AraChapter, 8> kAraChapters = {{
    {"evan", 4},
    {"momo", 5},
    {"udin", 7},
    {"yuko", 6},
    {"dona", 8},
    {"stefan", 9},
    {"tania", 10},
    {"alan", 11},
}};
inline constexpr int kAraChapterCount = static_cast<int>(kAraChapters.size());

// The guest's chapter counter once its epilogue has been opened.
inline constexpr int kEpilogueOpened = 11;

// Ara's chapter about `guest` (1 to 8), or 0 for a name that is no guest's.
int araChapterAbout(std::string_view guest);
// The gallery picture Ara's chapter n earns.
std::string araChapterPicture(int n);

// `counterOf` gives a roster row's chapter counter.
using CounterOf = std::function<int(int row)>;

bool araChapterRead(const engine::PreferenceStore& prefs, int n);
void markAraChapterRead(engine::PreferenceStore& prefs, int n);
// Whether Ara's chapter n may be read: its guest's epilogue has been opened, or the chapter
// was read before.
bool araChapterOpen(const engine::PreferenceStore& prefs, const CounterOf& counterOf, int n);
// The first of Ara's chapters whose guest's epilogue has been opened and that has not been
// read, or 0.
int earliestUnreadAraChapter(const engine::PreferenceStore& prefs, const CounterOf& counterOf);

}  // namespace story
