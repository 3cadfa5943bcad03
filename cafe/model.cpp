/*
 * Builds each part of the café's state on the first call of its accessor and returns that same
 * object afterwards. The parts share one Saves, so their writes can join one transaction. For
 * foodsOnOffer, the roster's requests are collected and handed to the counter, which picks the
 * foods.
 */
#include "cafe/model.h"

namespace cafe {

Model::Model(engine::Services& services)
    : log_(services.log), saves_(services.saves, services.log) {}

Wallet& Model::wallet() {
    if (!wallet_) wallet_.emplace(saves_, log_);
    return *wallet_;
}

Roster& Model::roster() {
    if (!roster_) roster_.emplace(saves_, log_);
    return *roster_;
}

Counter& Model::counter() {
    if (!counter_) counter_.emplace(saves_, log_);
    return *counter_;
}

CookingQueue& Model::cookingQueue() {
    // counter() runs first, so asking for the queue also creates the counter it works with.
    if (!queue_) queue_.emplace(saves_, log_, counter());
    return *queue_;
}

PlayerExperience& Model::experience() {
    if (!experience_) experience_.emplace(saves_, log_);
    return *experience_;
}

FoodExperience& Model::foodExperience() {
    if (!foodExperience_) foodExperience_.emplace(saves_, log_);
    return *foodExperience_;
}

std::vector<std::string> Model::foodsOnOffer() {
    std::vector<std::string> asked;
    for (const Guest& guest : roster().guests())
        if (!guest.asking.empty()) asked.push_back(guest.asking);
    return counter().offered(asked);
}

}  // namespace cafe
