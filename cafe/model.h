// The café's state in plain C++: what the player owns and what stands in the café, with the
// rules that change it. One model per scene, made on first use from the run's services and
// loaded from the saves; every component of the scene reaches the same one with
// cafe::modelOf(*this). Components show it and call it; they never keep a game value of their
// own or read one back from a widget.
#pragma once

#include "cafe/cooking_queue.h"
#include "cafe/counter.h"
#include "cafe/roster.h"
#include "cafe/saves.h"
#include "cafe/wallet.h"
#include "engine/services.h"

namespace cafe {

class Model {
  public:
    explicit Model(engine::Services& services);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    Saves& saves() { return saves_; }
    Wallet& wallet() { return wallet_; }
    Roster& roster() { return roster_; }
    Counter& counter() { return counter_; }
    CookingQueue& cookingQueue() { return queue_; }

    // The foods a new order may name: those ready on the counter with more portions than the
    // guests' balloons already ask for.
    std::vector<std::string> foodsOnOffer() const;

  private:
    Saves saves_;
    Wallet wallet_;
    Roster roster_;
    Counter counter_;
    CookingQueue queue_;
};

}  // namespace cafe
