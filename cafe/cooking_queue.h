// The production queue: the foods waiting to be cooked, first to be made first, with the
// counter's placement of each. The queue is the only keeper and the only writer of
// "/foodqueuesave.save". A saved queue comes back once, when the production bar of the next café
// starts (its file is removed as soon as it is read), and its placements go back to the counter;
// a scene without the bar leaves the file alone.
#pragma once

#include <string>
#include <vector>

#include "cafe/counter.h"
#include "cafe/saves.h"

namespace cafe {

class CookingQueue {
  public:
    CookingQueue(Saves& saves, engine::Log& log, Counter& counter);

    const std::vector<std::string>& foods() const { return foods_; }
    bool empty() const { return foods_.empty(); }
    size_t size() const { return foods_.size(); }
    // Brings the saved queue back, once; true when there was one.
    bool comeBack();

    void push(const std::string& food) { foods_.push_back(food); }
    // The head is cooked; nothing when the queue is empty.
    void pop();

    void save();
    nrbf::SaveQueueFood record() const;

  private:
    Saves& saves_;
    engine::Log& log_;
    Counter& counter_;
    std::vector<std::string> foods_;
    bool asked_ = false;
};

}  // namespace cafe
