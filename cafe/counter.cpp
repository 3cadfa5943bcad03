/*
 * Tracks what each of the six slots holds and where each accepted cooking will land. A cooking
 * passes through hasRoomFor(), then place(), which appends to both placement lists, then land(),
 * which takes the front of both; take() afterwards hands out the portions. The two lists are read
 * by the same position and follow the production queue's order, so they must grow and shrink
 * together. save() writes the shown slots and tells the watchers of the change.
 */
#include "cafe/counter.h"

#include <algorithm>

#include "cafe/food_catalogue.h"
#include "cafe/held_count.h"
#include "engine/registry.h"

namespace cafe {

namespace {

// A food the catalogue does not know yields two portions.
int portionsOf(const std::string& food) {
    const FoodInfo* f = findFood(food);
    return f ? f->portions : 2;
}

}  // namespace

Counter::Counter(Saves& saves, engine::Log& log) : saves_(saves), log_(log) {
    load();
}

bool Counter::awaited(int s) const {
    return std::find(placementSlots_.begin(), placementSlots_.end(), s) != placementSlots_.end();
}

void Counter::noteActive(const std::string& food) {
    if (std::find(active_.begin(), active_.end(), food) == active_.end()) active_.push_back(food);
}

void Counter::forgetActive(const std::string& food) {
    auto it = std::find(active_.begin(), active_.end(), food);
    if (it != active_.end()) active_.erase(it);
}

// Reserved slots are counted over all six, whatever `usable` is. With 2 usable slots and slots 0
// and 1 taken, 2 < 2 fails, and only a food already held by one of them gets in.
bool Counter::hasRoomFor(const std::string& food, int usable) const {
    int taken = 0;
    for (int s = 0; s < kCounterSlots; ++s)
        taken += reserved(s);
    if (taken < usable) return true;
    for (int s = 0; s < kCounterSlots; ++s)
        if (reserved(s) && slot(s).food == food) return true;
    return false;
}

void Counter::place(const std::string& food) {
    for (int s = 0; s < kCounterSlots; ++s) {
        if (reserved(s) && slot(s).food == food) {
            // The slots themselves do not change here, so the counter's record needs no saving and
            // the watchers are told directly.
            placementTypes_.push_back(kAddToSlot);
            placementSlots_.push_back(s);
            noteActive(food);
            watchers_.tell();
            return;
        }
    }
    for (int s = 0; s < kCounterSlots; ++s) {
        if (reserved(s)) continue;
        // The single portion stands for the first of the cooking, and `ready` being false keeps
        // take() and offered() off the slot until land().
        slots_[s] = {.food = food, .portions = 1, .shown = true, .ready = false};
        noteActive(food);
        placementTypes_.push_back(kNewSlot);
        placementSlots_.push_back(s);
        save();  // the reserved slot's first portion must survive a restart
        return;
    }
}

void Counter::land(const std::string& food) {
    log_.line("QUEUETYPEFOOD " + std::to_string(placementTypes_.size()));
    log_.line("FOOD " + food);
    if (placementTypes_.empty() || placementSlots_.empty()) return;
    const int type = placementTypes_.front();
    const int s = placementSlots_.front();
    // Both fronts go even when the slot number is out of range, so the lists stay in step with the
    // production queue.
    placementTypes_.erase(placementTypes_.begin());
    placementSlots_.erase(placementSlots_.begin());
    if (s >= 0 && s < kCounterSlots) {
        CounterSlot& c = slots_[s];
        c.shown = true;
        c.food = food;
        if (type == kNewSlot) {
            c.ready = true;
            // One portion was already counted when the slot was reserved: a cupcake cooking yields
            // 3, so 2 are added to the 1.
            c.portions = addToCount(c.portions, portionsOf(food) - 1);
        } else {
            c.portions = addToCount(c.portions, portionsOf(food));
        }
        noteActive(food);
    }
    mergeDuplicates();
    save();
}

// Two ready slots of one food become one: the later one's portions join the earlier one.
void Counter::mergeDuplicates() {
    for (int i = 0; i < kCounterSlots - 1; ++i) {
        if (!slot(i).shown || !slot(i).ready) continue;
        for (int j = i + 1; j < kCounterSlots; ++j) {
            if (!slot(j).shown || !slot(j).ready || slot(j).food != slot(i).food) continue;
            log_.line("DUPLICATE AT " + std::to_string(i) + " WITH " + std::to_string(j) + "food " +
                      slot(i).food + " and " + slot(j).food);
            slots_[i].portions = addToCount(slot(i).portions, slot(j).portions);
            slots_[j].food.clear();
            slots_[j].portions = 0;
            slots_[j].shown = false;
        }
    }
}

bool Counter::take(const std::string& food) {
    for (int s = 0; s < kCounterSlots; ++s) {
        CounterSlot& c = slots_[s];
        if (!c.shown || c.food != food || !c.ready) continue;
        c.portions -= 1;
        if (c.portions <= 0) {
            c.shown = false;
            // While another cooking is due here the name stays, since hasRoomFor() and place()
            // find the food's slot by it; the slot is hidden but still reserved.
            if (!awaited(s)) {
                c.food.clear();
                forgetActive(food);
            }
        }
        save();
        return true;
    }
    return false;
}

void Counter::setPortions(int s, int portions) {
    if (s < 0 || s >= kCounterSlots || slot(s).food.empty()) return;
    slots_[s].portions = portions;
    save();
}

std::vector<std::string> Counter::offered(const std::vector<std::string>& asked) const {
    std::vector<std::pair<std::string, int>> offers;
    for (const CounterSlot& c : slots_)
        if (c.shown && c.ready) offers.emplace_back(c.food, c.portions);
    // Each request claims one portion. With 2 portions of donut and two requests for it, 2 - 2
    // leaves 0 and donut is not offered; with a third portion it would be.
    for (const std::string& request : asked)
        for (auto& [food, count] : offers)
            if (food == request) --count;
    std::vector<std::string> out;
    for (const auto& [food, count] : offers)
        if (count > 0) out.push_back(food);
    return out;
}

// A slot emptied while more of its food was on the way (not in the counter save, which keeps
// shown slots only) is that food's slot again, so a new cooking of the food still joins it;
// slots whose first cooking has not landed yet are invisible again.
void Counter::restorePlacements(std::vector<int> types, std::vector<int> slots,
                                const std::vector<std::string>& foods) {
    placementTypes_ = std::move(types);
    placementSlots_ = std::move(slots);
    for (size_t i = 0; i < placementTypes_.size() && i < placementSlots_.size(); ++i) {
        const int s = placementSlots_[i];
        if (s < 0 || s >= kCounterSlots) continue;
        // The counter's record keeps no `ready` flag, so load() leaves such a slot ready although
        // its first cooking is still to come.
        if (placementTypes_[i] == kNewSlot) slots_[s].ready = false;
        // The hidden slot's food is known only from the production queue, whose entry i belongs to
        // placement i.
        if (placementTypes_[i] == kAddToSlot && !slot(s).shown && i < foods.size()) {
            slots_[s].food = foods[i];
            slots_[s].portions = 0;
            noteActive(foods[i]);
        }
    }
    watchers_.tell();
}

nrbf::SaveFood Counter::record() const {
    std::vector<std::optional<std::string>> names, counts;
    std::vector<std::int32_t> indexes;
    for (int s = 0; s < kCounterSlots; ++s) {
        if (!slot(s).shown) continue;
        names.emplace_back(slot(s).food);
        counts.emplace_back(std::to_string(slot(s).portions));
        indexes.push_back(s);
    }
    return {.foodName = names, .foodCount = counts, .indexFood = indexes};
}

// Every change of the slots is saved here, and shown. The slots change at every food cooked
// and served: written behind, within a second (at once inside a transaction).
void Counter::save() {
    saves_.saveBehind(record());
    watchers_.tell();
}

void Counter::load() {
    auto record = saves_.load<nrbf::SaveFood>();
    if (!record || !record->foodName || !record->foodCount || !record->indexFood) return;
    // Lists of unequal length are read up to the shortest, so no entry lacks its name, count or
    // slot.
    const size_t n =
        std::min({record->foodName->size(), record->foodCount->size(), record->indexFood->size()});
    for (size_t i = 0; i < n; ++i) {
        const int s = (*record->indexFood)[i];
        if (s < 0 || s >= kCounterSlots) continue;
        CounterSlot& c = slots_[s];
        c.food = (*record->foodName)[i].value_or("");
        c.shown = true;
        // A missing or unreadable count becomes 0 before holdLoaded() sees it.
        const int count = engine::parseInt((*record->foodCount)[i].value_or("0")).value_or(0);
        c.portions = holdLoaded(count, "Counter portions of " + c.food, log_);
        noteActive(c.food);
    }
}

}  // namespace cafe
