// Orders, serving, eating and payment: a seated customer waits, asks in the seat's balloon for
// a food that is on the counter, eats it when the player taps the balloon, orders again or asks
// to pay, and pays into the coin label with a tap on its coin balloon.
#include <array>
#include <string_view>

#include "audio/fill_bar_sound.h"
#include "cafe/food_catalogue.h"
#include "cafe/held_count.h"
#include "cafe/model_of.h"
#include "cafe/story_progress.h"
#include "economy/fill_bar_exp.h"
#include "engine/scene.h"
#include "floor/character_script.h"
#include "kitchen/food_price.h"
#include "state/save_store.h"
#include "ui/coin_popup.h"

using cafe::kFirstStoryGuest;
using cafe::kGuests;
using cafe::kSeats;

namespace {

constexpr double kShortWait = 1;
constexpr float kEatingSpeed = 0.5f;

constexpr std::array<std::string_view, 6> kReactionsEnglish = {
    "b_arigato", "b_uwu", "b_amazing", "e_delicious", "e_thankyou", "e_thebest"};
constexpr std::array<std::string_view, 5> kReactionsIndonesian = {"b_arigato", "b_uwu", "i_enak",
                                                                  "i_makasih", "i_terimakasih"};

// The slot the next order fills, by the orders left: two orders fill the second slot, then the
// first.
int slotForOrdersLeft(int n) {
    if (n == 2) return 1;
    if (n == 1) return 0;
    return 2;
}

}  // namespace

int CharacterScript::rowAtSeat(int seat) const {
    return roster().rowAtSeat(seat);
}

bool CharacterScript::seatedAt(int row, int seat) const {
    return row >= 0 && row < kGuests && guest(row).inside && guest(row).seat == seat;
}

// A seat's customer does one thing at a time; a new step replaces one still waiting.
void CharacterScript::afterForSeat(int seat, double seconds, std::function<void()> step) {
    stopSequence(seatStep_[seat]);
    seatStep_[seat] = after(seconds, std::move(step));
}

void CharacterScript::setSeatedSpeed(int row, float animationSpeed) {
    for (Picture p : {kSeatedFront, kSeatedBack})
        if (engine::GameObject* o = picture(row, p))
            if (auto* anim = o->get<engine::SpriteAnimation>()) anim->speed = animationSpeed;
}

// The request is the guest's (the model's): the balloon only shows it.
void CharacterScript::showBaloon(int seat, const std::string& request) {
    if (const int row = rowAtSeat(seat); row >= 0) guest(row).asking = request;
    engine::GameObject* balloon = baloonList[seat];
    if (!balloon) return;
    balloon->setActive(true);
    if (engine::GameObject* image = balloon->child(0))
        engine::setPictureFrom(*this, *image, request, "baloon", "the roster save");
    if (request != "coin" && request != "conv") audio::playEffect(scene(), "bubble");
}

void CharacterScript::hideBaloon(int seat) {
    if (const int row = rowAtSeat(seat); row >= 0) guest(row).asking.clear();
    engine::setShown(baloonList[seat], false);
}

// The bill rises as "+N" from the customer's balloon, with the coin sound.
void CharacterScript::showPayment(int seat, int bill) {
    audio::playEffect(scene(), "coin");
    engine::GameObject* popup = named("coin_popup");
    auto* rise = popup ? popup->get<CoinPopup>() : nullptr;
    if (rise && baloonList[seat]) {
        const engine::Vec3 at = baloonList[seat]->position();
        rise->show({at.x, at.y}, bill);
    }
}

void CharacterScript::ActivatingOrderBaloon(int sitposition, int characterposition,
                                            int repetition) {
    if (sitposition < 0 || sitposition >= kSeats) return;
    double wait = kShortWait;
    const bool menuBoard = cafe::modelOf(*this).roomUpgrades().has(cafe::kMenuBoard);
    if (repetition == 0) wait = menuBoard ? delayorder1 : delayorder;
    afterForSeat(sitposition, wait, [this, sitposition, characterposition] {
        orderNow(sitposition, characterposition);
    });
}

void CharacterScript::orderNow(int seat, int row) {
    if (!seatedAt(row, seat)) return;
    setSeatedSpeed(row, 0);
    engine::setShown(foodEatList[seat], false);
    cafe::Guest& g = guest(row);
    const int n = g.ordersLeft;
    if (n >= 1) {
        const std::vector<std::string> foods = cafe::modelOf(*this).foodsOnOffer();
        if (foods.empty()) {
            ActivatingOrderBaloon(seat, row, 1);  // looks again every second
            return;
        }
        const std::string& food =
            foods[static_cast<size_t>(services().random.range(0, static_cast<int>(foods.size())))];
        showBaloon(seat, food);
        g.orders[slotForOrdersLeft(n)] = food;
        // Written at once, so the file always holds what the balloons ask: after a restart the
        // seating sees the order and keeps the count, and the customer orders into that slot anew.
        SaveChara();
        return;
    }
    if (!g.isStory())
        ActivatingPayButton(seat, row);
    else
        chapterCheck(seat, row);
}

// Serving changes the counter and the roster, paying the roster, the coins and the experience,
// opening a chapter the roster and the chapter chosen: each as one transaction.
void CharacterScript::GiveFood(int seat) {
    cafe::Transaction tap(cafe::modelOf(*this).saves());
    playSound();
    if (seat < 0 || seat >= kSeats) return;
    const int row = rowAtSeat(seat);
    // Only a guest whose balloon is on show asks for anything.
    if (row >= 0 && !guest(row).asking.empty()) {
        const std::string request = guest(row).asking;
        if (cafe::findFood(request) && cafe::modelOf(*this).counter().take(request)) {
            serve(seat, row, request);
        } else if (request == "coin") {
            pay(seat, row);
        } else if (request == "conv") {
            offerChapter(seat, row);
        }
        // Otherwise the food has gone from the counter: the balloon stays for a later tap.
    }
    SaveChara();
}

void CharacterScript::serve(int seat, int row, const std::string& food) {
    engine::GameObject* plate = foodEatList[seat];
    engine::setShown(plate, true);
    const int n = guest(row).ordersLeft;
    if (n != 0) {
        guest(row).ordersLeft = n - 1;
        if (n == 1) activateReactBaloon(seat);
    } else {
        activateReactBaloon(seat);
    }
    hideBaloon(seat);
    if (plate) engine::setPictureFrom(*this, *plate, food, "plate", "the roster save");
    setSeatedSpeed(row, kEatingSpeed);
    if (engine::GameObject* image = baloonList[seat] ? baloonList[seat]->child(0) : nullptr)
        engine::setPicture(*image, "baloon");
    Eatthefood(seat, row, 1);
}

void CharacterScript::Eatthefood(int sitposition1, int characterposition1, int repetition1) {
    if (sitposition1 < 0 || sitposition1 >= kSeats) return;
    afterForSeat(sitposition1, delayeat, [this, sitposition1, characterposition1, repetition1] {
        if (seatedAt(characterposition1, sitposition1))
            ActivatingOrderBaloon(sitposition1, characterposition1, repetition1);
    });
}

void CharacterScript::ActivatingPayButton(int chairposition, int characterposition) {
    if (chairposition < 0 || chairposition >= kSeats) return;
    afterForSeat(chairposition, kShortWait, [this, chairposition] {
        const int row = rowAtSeat(chairposition);
        if (row < 0) return;
        setSeatedSpeed(row, 0);
        engine::setShown(foodEatList[chairposition], false);
        showBaloon(chairposition, "coin");
    });
}

// Adds what the visit's foods are worth to the customer's satisfaction, unless a cap stands in
// the way: then the whole visit's gain is kept out, not only the part above the cap.
void CharacterScript::addSatisfaction(int row) {
    auto* prices = named("kitchencanvas");
    const foodprice* lookup = prices ? prices->get<foodprice>() : nullptr;
    cafe::Guest& g = guest(row);
    int s = g.satisfaction;
    for (const std::string& order : g.orders)
        if (!order.empty() && lookup) s += lookup->getSatisfactory(order);
    if (cafe::satisfactionMayReach(g, row, s))
        g.satisfaction = s;
    else
        log().line("Exp FULL");
}

int CharacterScript::billOf(int row) const {
    auto* prices = named("kitchencanvas");
    const foodprice* lookup = prices ? prices->get<foodprice>() : nullptr;
    int bill = 0;
    for (const std::string& order : guest(row).orders)
        if (!order.empty() && lookup) bill += lookup->getPrice(order);
    return bill;
}

void CharacterScript::pay(int seat, int row) {
    hideBaloon(seat);
    // A visit pays once. A written bill means this customer has paid already and only has to
    // leave; a leave already queued is not queued twice.
    cafe::Guest& g = guest(row);
    if (g.bill) {
        for (int queued : charsitselectL)
            if (queued == row) return;
        addingCharacterOut(g.seatedFront, g.seatedBack, row, seat);
        return;
    }
    addSatisfaction(row);
    const int bill = billOf(row);
    g.bill = bill;
    cafe::modelOf(*this).wallet().credit(bill);
    showPayment(seat, bill);
    engine::GameObject* bar = named("uiexp");
    if (auto* exp = bar && bar->child(0) ? bar->child(0)->get<FillBarExp>() : nullptr)
        exp->addExp();
    addingCharacterOut(g.seatedFront, g.seatedBack, row, seat);
}

void CharacterScript::activateReactBaloon(int i) {
    if (i < 0 || i >= kSeats) return;
    log().line("REACT BALOON ACTIVATED");
    std::vector<std::string_view> pictures;
    if (lang == 1)
        pictures.assign(kReactionsEnglish.begin(), kReactionsEnglish.end());
    else
        pictures.assign(kReactionsIndonesian.begin(), kReactionsIndonesian.end());
    const auto pick =
        static_cast<size_t>(services().random.range(0, static_cast<int>(pictures.size())));
    if (engine::GameObject* react = baloonreact[i]) {
        engine::setPicture(*react, std::string(pictures[pick]));
        react->setActive(true);
    }
    stopSequence(reactStep_[i]);
    reactStep_[i] = after(kShortWait, [this, i] { hideReactBaloon(i); });
}

void CharacterScript::hideReactBaloon(int i) {
    if (i >= 0 && i < kSeats) engine::setShown(baloonreact[i], false);
}

std::vector<engine::GameObject*> CharacterScript::getActiveBaloon() const {
    return baloonList;
}

void CharacterScript::playSound() {
    audio::playClick(scene());
}
