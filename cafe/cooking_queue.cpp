/*
 * Keeps the names of the foods waiting to be cooked and writes them into one record with the
 * counter's two placement lists, so that entry i of all three describes the same cooking after a
 * restart. push() and pop() change memory only; nothing reaches the record until save().
 */
#include "cafe/cooking_queue.h"

#include "state/save_defaults.h"

namespace cafe {

CookingQueue::CookingQueue(Saves& saves, engine::Log& log, Counter& counter)
    : saves_(saves), log_(log), counter_(counter) {}

void CookingQueue::pop() {
    if (!foods_.empty()) foods_.erase(foods_.begin());
}

nrbf::SaveQueueFood CookingQueue::record() const {
    const std::vector<std::optional<std::string>> queue(foods_.begin(), foods_.end());
    return {.foodQueue = queue,
            .typeFood = counter_.placementTypes(),
            .indexFood = counter_.placementSlots()};
}

// Saved at every food cooked: written behind, within a second (at once inside a transaction).
void CookingQueue::save() {
    saves_.saveBehind(record());
    log_.line("Food Queue Saved");
}

bool CookingQueue::comeBack() {
    if (asked_) return false;
    asked_ = true;
    if (!saves_.exists<nrbf::SaveQueueFood>()) {
        log_.line(state::defaults::kNoFoodQueueLine);
        return false;
    }
    auto record = saves_.load<nrbf::SaveQueueFood>();
    saves_.remove<nrbf::SaveQueueFood>();
    if (record && record->foodQueue)
        for (const auto& food : *record->foodQueue)
            foods_.push_back(food.value_or(""));
    // Placements are handed on only together with foods: alone they would keep slots reserved for
    // cookings that no queue holds.
    if (!foods_.empty())
        counter_.restorePlacements(record->typeFood.value_or(std::vector<std::int32_t>{}),
                                   record->indexFood.value_or(std::vector<std::int32_t>{}), foods_);
    log_.line("Food Queue Loaded");
    return true;
}

}  // namespace cafe
