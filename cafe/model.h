// The café's state in plain C++: what the player owns and what stands in the café, with the
// rules that change it. One model per scene, made on first use from the run's services; every
// component of the scene reaches the same one with cafe::modelOf(*this). Each part loads its save
// when it is first asked for, so a scene that never asks reads nothing. Components show the model
// and call it; they never keep a game value of their own or read one back from a widget.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cafe/cooking_queue.h"
#include "cafe/counter.h"
#include "cafe/food_experience.h"
#include "cafe/player_experience.h"
#include "cafe/room_upgrades.h"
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

    // Every save file of the game is written through here, so that an action's writes can be
    // held together (cafe::Transaction).
    Saves& saves() { return saves_; }
    Wallet& wallet();
    Roster& roster();
    Counter& counter();
    CookingQueue& cookingQueue();
    PlayerExperience& experience();
    FoodExperience& foodExperience();
    // Filled by the upgrade controller, which keeps the upgrade save.
    RoomUpgrades& roomUpgrades() { return roomUpgrades_; }

    // The foods a new order may name: those ready on the counter with more portions than the
    // guests' balloons already ask for.
    std::vector<std::string> foodsOnOffer();

  private:
    engine::Log& log_;
    Saves saves_;
    std::optional<Wallet> wallet_;
    std::optional<Roster> roster_;
    std::optional<Counter> counter_;
    std::optional<CookingQueue> queue_;
    std::optional<PlayerExperience> experience_;
    std::optional<FoodExperience> foodExperience_;
    RoomUpgrades roomUpgrades_;
};

}  // namespace cafe
