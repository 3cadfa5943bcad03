// The serving counter: six slots, each holding one food and its portions, and the placement
// queue that says where each cooking of the production queue will land. The counter is the only
// keeper and the only writer of "/foodsave.save" (the slots on show).
//
// A slot counts as taken while it is on show or while a cooking in the placement queue is still
// to land on it. So a slot emptied by customers while another cooking of its food is on the way
// stays that food's slot (hidden until the cooking lands) and is never handed to another food,
// and every accepted request adds exactly one placement, which keeps the placement queue and the
// production queue the same length.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cafe/saves.h"
#include "cafe/watchers.h"

namespace cafe {

inline constexpr int kCounterSlots = 6;

struct CounterSlot {
    std::string food;    // "" when the slot is empty
    int portions = 0;    // what the count label shows
    bool shown = false;  // on the counter: placed, or cooking its first portions
    bool ready = true;   // false while its first cooking has not landed (drawn invisible)
};

// Where a cooking lands: on a slot that holds its food already, or on a slot of its own.
enum Placement : int { kAddToSlot = 1, kNewSlot = 2 };

class Counter {
  public:
    Counter(Saves& saves, engine::Log& log);

    const CounterSlot& slot(int s) const { return slots_[static_cast<size_t>(s)]; }
    // `shown` runs after every change of the slots: the kitchen's drawing of them.
    void watch(std::function<void()> shown) { watchers_.add(std::move(shown)); }
    // Whether a cooking of `food` may start with `usable` slots in the café (2, 4 or 6 by the
    // tables bought): a free slot, or a taken one holding the food.
    bool hasRoomFor(const std::string& food, int usable) const;
    // The same with the slots the kitchen last counted in the café.
    bool hasRoomFor(const std::string& food) const { return hasRoomFor(food, usable_); }
    void setUsableSlots(int usable) { usable_ = usable; }
    // A cooking of `food` was accepted: it is given a placement (a new slot is reserved,
    // invisible, and saved at once so its first portion survives a restart).
    void place(const std::string& food);
    // The head of the production queue, `food`, is cooked: its portions land on its placement.
    void land(const std::string& food);
    // Takes one portion of `food` from a ready slot; false when none is there.
    bool take(const std::string& food);
    // Stages a slot that holds a food with `portions` (tests set up a counter this way).
    void setPortions(int s, int portions);
    // The foods a new order may name: those ready on the counter with more portions than
    // `asked` (one entry per request already shown) claims.
    std::vector<std::string> offered(const std::vector<std::string>& asked) const;

    // The placement queue, in the order of the production queue.
    const std::vector<int>& placementTypes() const { return placementTypes_; }
    const std::vector<int>& placementSlots() const { return placementSlots_; }
    // After a restart, with the production queue `foods` the placements belong to.
    void restorePlacements(std::vector<int> types, std::vector<int> slots,
                           const std::vector<std::string>& foods);
    // The foods that stand on the counter or are on their way to it.
    const std::vector<std::string>& activeFoods() const { return active_; }

    void save();
    nrbf::SaveFood record() const;

  private:
    void load();
    bool awaited(int s) const;
    bool reserved(int s) const { return slot(s).shown || awaited(s); }
    void mergeDuplicates();
    void noteActive(const std::string& food);
    void forgetActive(const std::string& food);

    Saves& saves_;
    engine::Log& log_;
    std::array<CounterSlot, kCounterSlots> slots_;
    std::vector<int> placementTypes_, placementSlots_;
    std::vector<std::string> active_;
    int usable_ = 2;
    Watchers watchers_;
};

}  // namespace cafe
