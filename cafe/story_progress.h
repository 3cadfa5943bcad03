// The café's rules for a story guest's chapters, in one place: the story level a satisfaction
// gives, the caps that hold satisfaction back until the guest's story foods have been cooked,
// and from them the way to the guest's next chapter. The café floor applies them at every
// visit; the story pages explain them to the player.
#pragma once

#include <optional>

#include "cafe/guest.h"

namespace cafe {

// Satisfaction of 28 or more needs the second story food, whoever the guest is.
inline constexpr int kSecondCap = 28;
// The chapter counter once the epilogue has been opened.
inline constexpr int kAllChaptersOpen = 11;

// The level a satisfaction gives (2 to 11); none below one point, where the level stays.
std::optional<int> storyLevelFor(int satisfaction);
// The fewest points that give `level` (2 to 11).
int satisfactionForLevel(int level);
// A story guest's first cap: its satisfaction stays below it until its first story food.
int firstCap(int row);
// Whether a visit may take the satisfaction of the guest of `row` to `total`; otherwise the
// whole gain of the visit is kept out.
bool satisfactionMayReach(const Guest& guest, int row, int total);

// What stands between a story guest and its next chapter.
struct NextChapter {
    int chapter = 0;  // the next chapter to open, 1 to 10; 0 when every chapter is open
    int have = 0;     // satisfaction now
    int need = 0;     // satisfaction that opens it
    // The level is there already: the chapter comes at the end of the guest's next visit.
    bool ready = false;
    // The story food (1 or 2) not cooked yet that holds the satisfaction below `need`, or 0.
    int storyFood = 0;
    friend bool operator==(const NextChapter&, const NextChapter&) = default;
};
NextChapter nextChapter(const Guest& guest, int row);

}  // namespace cafe
