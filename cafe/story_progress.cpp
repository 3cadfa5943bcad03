#include "cafe/story_progress.h"

#include <array>

namespace cafe {

namespace {

// Satisfaction points needed for each story level, highest first.
struct LevelStep {
    int satisfaction;
    int level;
};
constexpr std::array<LevelStep, 10> kLevels = {
    {{32, 11}, {28, 10}, {24, 9}, {20, 8}, {16, 7}, {12, 6}, {9, 5}, {6, 4}, {3, 3}, {1, 2}}};

// The first caps of the story guests, Evan to Alan.
constexpr std::array<int, kGuests - kFirstStoryGuest> kFirstCaps = {6, 9, 12, 9, 9, 12, 6, 9};

}  // namespace

std::optional<int> storyLevelFor(int satisfaction) {
    for (const LevelStep& step : kLevels)
        if (satisfaction >= step.satisfaction) return step.level;
    return std::nullopt;
}

int satisfactionForLevel(int level) {
    for (const LevelStep& step : kLevels)
        if (step.level == level) return step.satisfaction;
    return level <= 2 ? 1 : kLevels.front().satisfaction;
}

int firstCap(int row) {
    return row >= kFirstStoryGuest && row < kGuests ? kFirstCaps[row - kFirstStoryGuest]
                                                    : kSecondCap;
}

// Generic customers have only the second cap.
bool satisfactionMayReach(const Guest& guest, int row, int total) {
    if (total >= kSecondCap) return guest.unlock2;
    if (row >= kFirstStoryGuest) return total < firstCap(row) || guest.unlock1;
    return true;
}

// Satisfaction never reaches a cap whose story food is missing, so a chapter that needs as much
// waits for that food.
NextChapter nextChapter(const Guest& guest, int row) {
    NextChapter next;
    if (guest.chapter >= kAllChaptersOpen) return next;
    next.chapter = guest.chapter;
    next.have = guest.satisfaction;
    next.need = satisfactionForLevel(guest.chapter + 1);
    next.ready = guest.storyLevel > guest.chapter;
    if (next.need >= firstCap(row) && !guest.unlock1)
        next.storyFood = 1;
    else if (next.need >= kSecondCap && !guest.unlock2)
        next.storyFood = 2;
    return next;
}

}  // namespace cafe
